#pragma once

#include <QFile>

namespace torvix {

/// Line-oriented UTF-8 output. Every failure raises IoError at once.
class TextFile {
public:
    /// Creates the file, or empties it.
    void open(const QString& path);
    /// Writes the text, a carriage return and a line feed.
    void writeLine(const QString& text);
    void close();

private:
    void requireOpen() const;
    [[noreturn]] void fail() const;

    QFile file_;
};

}  // namespace torvix
