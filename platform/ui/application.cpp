/*
 * Sets up the look and language of the application, owns its forms and data modules, and shows its
 * message boxes. Components registered through own() are freed when the QApplication ends. Windows
 * are known by number through handleOf(), and frontWindow() uses Handle to find a parent for the
 * boxes that showBox() opens.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "platform/core/text.h"
#include "platform/ui/dialog.h"

namespace torvix {
namespace {

int showBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, Application.title(), {}, buttons, Application.frontWindow());
    // The format is set before the text, so that markup in a message is shown and not interpreted.
    box.setTextFormat(Qt::PlainText);
    // The pair is replaced first; otherwise "\r\n" would become two line breaks.
    box.setText(QString(text).replace("\r\n", "\n").replace('\r', '\n'));
    return showModal(box);
}

}  // namespace

TApplication Application;

void TApplication::initialize(const QString& title) {
    QApplication::setApplicationName(title);
    QApplication::setStyle("Fusion");

    // The stored designs are laid out in pixels, for 8-point text at 96 dots per inch.
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial"});
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    font.setPixelSize(11);
    QApplication::setFont(font);

    // Locked criteria must stay legible: they say what the list is of.
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(135, 135, 135));
    QApplication::setPalette(palette);

    auto* spanish = new QTranslator(qApp);
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
    // Widgets must go while Qt is still there; the global Application is destroyed only after
    // main() ends.
    qAddPostRoutine([] { Application.freeComponents(); });
}

QString TApplication::title() const {
    return QApplication::applicationName();
}

void TApplication::own(QObject* component) {
    // Drops the entries of components that were deleted elsewhere.
    components_.removeAll(nullptr);
    components_ << component;
}

void TApplication::freeComponents() {
    // Newest first. Each entry leaves the list before its deletion, and one already deleted is
    // null, which delete ignores.
    while (!components_.isEmpty())
        delete components_.takeLast();
}

QObject* TApplication::findComponent(const QString& name) const {
    for (QObject* component : components_) {
        if (component && sameName(component->objectName(), name))
            return component;
    }
    return nullptr;
}

WindowHandle TApplication::handleOf(QWidget& window) {
    // A known window keeps its handle. Entries are not removed, so size + 1 is unused; the first
    // handle is 1, which leaves 0 for none.
    const WindowHandle handle = windows_.key(&window, WindowHandle(windows_.size()) + 1);
    windows_[handle] = &window;
    return handle;
}

QWidget* TApplication::frontWindow() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : windowOf(Handle);
}

void TApplication::resetCursor() {
    // Override cursors form a stack, so one restore would uncover the previous one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ShowMessage(const QString& text) {
    showBox(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void showError(const QString& text) {
    showBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool askYesNo(const QString& question) {
    // Any result other than Yes counts as no.
    return showBox(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace torvix
