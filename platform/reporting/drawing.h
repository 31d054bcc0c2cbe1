#pragma once

#include <QImage>

#include "platform/reporting/typeface.h"

class QPainter;

namespace torvix {

/// The finished content of a band or a page, in millimetres. It is compact, since a listing keeps
/// thousands of pages, and painting it asks nothing of the report or its data.
class Drawing {
public:
    void addBox(const QRectF& box, const QColor& fill, Frame frame);
    void addPicture(const QRectF& box, const QImage& image);
    /// One line of text whose top left corner is `corner`. Control characters become blanks.
    void addText(const Typeface& typeface, QPointF corner, QStringView text, double scale = 1);

    /// Copies what lies between the heights `from` and `to` of `source`, with `from` landing on `top`.
    void addSlice(const Drawing& source, double from, double to, double top);
    /// The greatest height up to `limit` at which a cut goes through no line of text.
    double cutAtOrAbove(double limit) const;
    void squeeze();

    /// The painter's unit must be the millimetre.
    void paint(QPainter& painter) const;
    /// Where `wanted` occurs, in any letter case.
    std::vector<QRectF> find(const QString& wanted) const;

private:
    struct Box {
        QRectF box;
        QColor fill;
        Frame frame;
    };
    struct Picture {
        QRectF box;
        QImage image;
    };
    struct Text {
        const Typeface* typeface;
        float left, top, scale;
        int start, length;  // in `characters_`

        double height() const { return typeface->lineHeight() * scale; }
        double baseline() const { return top + typeface->ascent() * scale; }
    };

    QStringView charactersOf(const Text& text) const;
    void paintTexts(QPainter& painter) const;

    std::vector<Box> boxes_;
    std::vector<Picture> pictures_;
    std::vector<Text> texts_;
    QString characters_;
};

/// A band ready to be put on a page.
struct Strip {
    Drawing drawing;
    double height = 0;
};

}  // namespace torvix
