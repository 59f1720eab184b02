#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace hourvane {

class SumLines;

// The plain-text editor of the Time Sum's lines, one duration a line, with
// each line's reading drawn in a column beside it: its entry as h:mm:ss, or
// the mark of a line not counted, whose tooltip gives the reason. Tab moves
// on to the next control, and a text file dropped on it is offered to the
// window to insert where it was dropped.
class LinesEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LinesEditor(QWidget *parent = nullptr);

    // The readings to draw, one per line, kept as many as the lines by the
    // window; the editor does not own them.
    void drawReadingsOf(const SumLines &readings);
    QWidget *readingsColumn() const { return column_; }

    // The text of a reading as the column draws it for the line, and its
    // tooltip: the reason a line is not counted.
    QString readingShown(int line) const;
    QString readingTooltip(int line) const;

signals:
    // Local files dropped or pasted; the window inserts their text at the
    // text cursor, which stands where they were dropped.
    void filesDropped(const QStringList &paths);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    friend class ReadingsColumn;

    void paintReadings(QPaintEvent *event);
    bool showReadingTooltip(const QPoint &at, const QPoint &globalAt);
    // The line drawn at the height y of the column; -1 below the last.
    int lineAt(int y) const;
    void placeColumn();

    const SumLines *readings_ = nullptr;
    QWidget *column_ = nullptr;
};

} // namespace hourvane
