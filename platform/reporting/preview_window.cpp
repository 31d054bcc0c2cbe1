/*
 * Builds a dialog with a tool bar above a PageView and connects the two. Buttons and fields act on
 * the view through goToPage(), setZoom() and findNext(), and the view reports back through
 * onScroll, which keeps the page field in step. Printing, page set-up and export work on the same
 * report that the view paints, so a change of paper shows in all of them. The window holds the
 * report by reference and keeps pointers to the formats, so both must outlive it.
 */
#include "platform/reporting/preview_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/reporting/printing.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/handlers.h"

namespace torvix {

PreviewWindow::PreviewWindow(PreparedReport& report, const std::vector<const ExportFormat*>& formats)
    : QDialog(Application.frontWindow(),
              Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      report_(report),
      toolBar_(new QToolBar(this)),
      view_(new PageView(report, this)) {
    // The view already exists here, which the functions below rely on: addNavigator() sets its
    // onScroll at once.
    setObjectName("Preview");
    setWindowTitle("Vista previa - " + report.title());
    view_->setObjectName("Pages");
    toolBar_->setIconSize({16, 16});

    addOutputButtons(formats);
    toolBar_->addSeparator();
    addZoom();
    toolBar_->addSeparator();
    addNavigator();
    toolBar_->addSeparator();
    addFinder();
    toolBar_->addSeparator();
    addButton("Close", "Cerrar", {}, [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(view_);
    // On a screen with 1366 x 768 available, this gives 1110 x 708.
    resize(QSize(1110, 890).boundedTo(screen()->availableSize() - QSize(20, 60)));
    // Without this, keys could go to one of the tool bar's fields first instead of scrolling the
    // pages.
    view_->setFocus();
}

QAction* PreviewWindow::addButton(const char* name, const QString& caption, const QKeySequence& keys,
                                  std::function<void()> handler) {
    QAction* action = toolBar_->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(keys);
    onClick(action, std::move(handler));
    return action;
}

void PreviewWindow::addOutputButtons(const std::vector<const ExportFormat*>& formats) {
    addButton("Print", "Imprimir", QKeySequence::Print, [this] { printWithDialog(report_, this); });
    addButton("PageSetup", "Configurar página", {}, [this] {
        setUpPage(report_, this);
        // The view does not notice by itself that the paper changed. This also runs after a
        // cancelled dialog, where it merely repaints.
        view_->relayOut();
    });

    auto* exportButton = new QToolButton(toolBar_);
    exportButton->setText("Exportar  ");
    exportButton->setPopupMode(QToolButton::InstantPopup);
    exportButton->setMenu(new QMenu(exportButton));
    for (const ExportFormat* format : formats) {
        QAction* item = exportButton->menu()->addAction(format->description() + "...");
        item->setObjectName("Export" + format->extension().toUpper());
        onClick(item, [this, format] { exportAs(*format); });
    }
    toolBar_->addWidget(exportButton);

    // Raises std::out_of_range if there are no formats. The same format is also in the menu above,
    // so quick export only saves a step.
    const ExportFormat* quick = formats.at(0);
    addButton("QuickExport", "Exportar a " + quick->extension().toUpper(), QKeySequence::Save,
              [this, quick] { exportAs(*quick); });
}

void PreviewWindow::addZoom() {
    auto* zoom = new QComboBox(toolBar_);
    zoom->setObjectName("Zoom");
    zoom->setToolTip("Zoom");
    for (const int percent : {25, 50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(u"%1 %"_s.arg(percent), percent);
    // Selected before the signal is connected, so the view is not laid out again while the window
    // is being built. 100 matches the view's initial zoom of 1.
    zoom->setCurrentIndex(zoom->findData(100));
    connect(zoom, &QComboBox::currentIndexChanged, this,
            [this, zoom] { view_->setZoom(zoom->currentData().toInt() / 100.0); });
    toolBar_->addWidget(zoom);
}

void PreviewWindow::addNavigator() {
    const auto addArrow = [this](const char* name, const QString& caption, QStyle::StandardPixmap icon,
                                 std::function<int()> target) {
        // The target is worked out at each click, not when the button is made, because the current
        // page changes with scrolling.
        addButton(name, caption, {}, [this, target] {
            view_->goToPage(target());
        })->setIcon(style()->standardIcon(icon));
    };
    auto* page = new QSpinBox(toolBar_);
    page->setObjectName("Page");
    page->setRange(1, report_.pageCount());
    page->setButtonSymbols(QSpinBox::NoButtons);
    page->setAlignment(Qt::AlignRight);
    page->setMinimumWidth(40);
    // Otherwise typing 12 would go to page 1 on the way.
    page->setKeyboardTracking(false);
    // The field counts from 1 and the view from 0.
    connect(page, &QSpinBox::valueChanged, this, [this](int number) { view_->goToPage(number - 1); });
    view_->onScroll = [this, page] {
        // Without the blocker, setValue() would emit valueChanged and so call goToPage(), which
        // would pull the view to the top of a page whenever scrolling reached another one.
        const QSignalBlocker onlyShow(page);
        page->setValue(view_->currentPage() + 1);
    };

    addArrow("FirstPage", "Primera página", QStyle::SP_MediaSkipBackward, [] { return 0; });
    // On the first page this gives -1, and the next-page button can likewise go past the end.
    // goToPage() limits both.
    addArrow("PreviousPage", "Página anterior", QStyle::SP_MediaSeekBackward,
             [this] { return view_->currentPage() - 1; });
    toolBar_->addWidget(page);
    toolBar_->addWidget(new QLabel(u" de %1 "_s.arg(report_.pageCount())));
    addArrow("NextPage", "Página siguiente", QStyle::SP_MediaSeekForward,
             [this] { return view_->currentPage() + 1; });
    addArrow("LastPage", "Última página", QStyle::SP_MediaSkipForward,
             [this] { return report_.pageCount() - 1; });
}

void PreviewWindow::addFinder() {
    auto* text = new QLineEdit(toolBar_);
    text->setObjectName("FindText");
    text->setPlaceholderText("Texto a buscar");
    text->setMaximumWidth(160);
    toolBar_->addWidget(text);
    // The shortcut, the button and the Enter key all end up here. With an empty field it only
    // moves the focus there, ready for typing; with text in it, each use goes on to the next
    // occurrence.
    QAction* find = addButton("Find", "Buscar", QKeySequence::Find, [this, text] {
        text->setFocus();
        if (!text->text().isEmpty() && !view_->findNext(text->text()))
            ShowMessage(u"No se encontró \"%1\"."_s.arg(text->text()));
    });
    connect(text, &QLineEdit::returnPressed, find, &QAction::trigger);
}

// Key events reach the window only if the focused child has not used them, so Home and End still
// move the cursor within a text field.
void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home)
        view_->goToPage(0);
    else if (event->key() == Qt::Key_End)
        view_->goToPage(report_.pageCount() - 1);
    else
        QDialog::keyPressEvent(event);
}

void PreviewWindow::exportAs(const ExportFormat& format) {
    QFileDialog dialog(this, "Exportar", {}, u"%1 (*.%2)"_s.arg(format.description(), format.extension()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog could only ask about the name as typed, which may not be the one written, since
    // the extension is added afterwards.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (showModal(dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.selectedFiles().front();
    requireReplaceable(name);  // whoever names the database or a device does not mean a file beside it
    // The dialog's own default suffix would take the "2027" of "Salud 01.2027" for one.
    const QString extension = '.' + format.extension();
    // With the extension pdf, "Salud 01.2027" becomes "Salud 01.2027.pdf", while "Salud.PDF" stays
    // as it is.
    format.write(report_, name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension);
}

}  // namespace torvix
