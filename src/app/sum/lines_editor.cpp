#include "app/sum/lines_editor.h"

#include "app/sum/lines_accessibility.h"
#include "app/sum/sum_layout.h"
#include "app/widgets/contrast.h"
#include "app/widgets/core_text.h"
#include "shown/sum_shown.h"
#include "sum/sum_lines.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>
#include <QUrl>
#include <variant>

namespace hourvane {
namespace {

// Room between the column's edges and the readings, in pixels.
constexpr int kPadding = 4;

QStringList LocalFiles(const QMimeData *source) {
    QStringList files;
    if (source == nullptr || !source->hasUrls()) {
        return files;
    }
    for (const QUrl &url : source->urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

} // namespace

// The column beside the lines; the editor draws it and answers its tooltips,
// since only the editor knows where each line is drawn.
class ReadingsColumn final : public QWidget {
public:
    explicit ReadingsColumn(LinesEditor *editor)
        : QWidget(editor)
        , editor_(editor) {
        setObjectName(QString::fromLatin1(sum_layout::kReadingsName));
        setAccessibleName(QStringLiteral("Readings"));
    }

protected:
    void paintEvent(QPaintEvent *event) override { editor_->paintReadings(event); }

    bool event(QEvent *event) override {
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            // Beside a counted line there is nothing to explain: the tooltip
            // of the lines would cover the reading.
            if (!editor_->showReadingTooltip(help->pos(), help->globalPos())) {
                QToolTip::hideText();
            }
            return true;
        }
        return QWidget::event(event);
    }

private:
    LinesEditor *editor_;
};

LinesEditor::LinesEditor(QWidget *parent)
    : QPlainTextEdit(parent) {
    UseListAccessibility();
    // One line a duration: a long line scrolls rather than wrapping, so each
    // reading stands level with its line.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A keyboard user leaves the list with Tab; a tab typed between a
    // number and its unit would be a blank like a space.
    setTabChangesFocus(true);
    column_ = new ReadingsColumn(this);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy != 0) {
            column_->scroll(0, dy);
        } else {
            column_->update(0, rect.y(), column_->width(), rect.height());
        }
    });
    placeColumn();
}

void LinesEditor::drawReadingsOf(const SumLines &readings) {
    readings_ = &readings;
    column_->update();
}

QString LinesEditor::readingShown(int line) const {
    if (readings_ == nullptr || line < 0 || static_cast<std::size_t>(line) >= readings_->size()) {
        return {};
    }
    return ToQString(ReadingText(readings_->reading(static_cast<std::size_t>(line))));
}

QString LinesEditor::readingTooltip(int line) const {
    if (readings_ == nullptr || line < 0 || static_cast<std::size_t>(line) >= readings_->size()) {
        return {};
    }
    const LineReading &reading = readings_->reading(static_cast<std::size_t>(line));
    if (const auto *refused = std::get_if<NotCounted>(&reading)) {
        return ToQString(refused->reason);
    }
    // A reading too wide for the column is cut there; its tooltip is whole.
    const QString shown = readingShown(line);
    const int room = column_->width() - 2 * kPadding;
    return fontMetrics().horizontalAdvance(shown) > room ? shown : QString();
}

void LinesEditor::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
    placeColumn();
}

void LinesEditor::changeEvent(QEvent *event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        placeColumn();
    }
}

bool LinesEditor::canInsertFromMimeData(const QMimeData *source) const {
    return !LocalFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void LinesEditor::insertFromMimeData(const QMimeData *source) {
    const QStringList files = LocalFiles(source);
    if (files.isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    emit filesDropped(files);
}

void LinesEditor::placeColumn() {
    const int width =
        fontMetrics().horizontalAdvance(QString::fromLatin1(sum_layout::kWidestReading)) +
        2 * kPadding;
    setViewportMargins(0, 0, width, 0);
    const QRect lines = viewport()->geometry();
    column_->setGeometry(lines.right() + 1, lines.top(), width, lines.height());
}

int LinesEditor::lineAt(int y) const {
    const QTextBlock block = cursorForPosition(QPoint(0, y)).block();
    const QRectF drawn = blockBoundingGeometry(block).translated(contentOffset());
    return block.isValid() && drawn.top() <= y && y < drawn.bottom() ? block.blockNumber() : -1;
}

bool LinesEditor::showReadingTooltip(const QPoint &at, const QPoint &globalAt) {
    const QString tip = readingTooltip(lineAt(at.y()));
    if (tip.isEmpty()) {
        return false;
    }
    QToolTip::showText(globalAt, tip, column_);
    return true;
}

void LinesEditor::paintReadings(QPaintEvent *event) {
    QPainter painter(column_);
    // The editor's own colours, so the readings are as legible as the lines.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setPen(SeparatorColour(palette()));
    painter.drawLine(0, event->rect().top(), 0, event->rect().bottom());
    if (readings_ == nullptr) {
        return;
    }
    painter.setPen(palette().color(QPalette::Text));
    const QFont plain = font();
    QFont marked = plain;
    marked.setItalic(true);
    const int room = column_->width() - 2 * kPadding;

    QTextBlock block = firstVisibleBlock();
    QRectF drawn = blockBoundingGeometry(block).translated(contentOffset());
    while (block.isValid() && drawn.top() <= event->rect().bottom()) {
        const int line = block.blockNumber();
        if (block.isVisible() && drawn.bottom() >= event->rect().top() &&
            static_cast<std::size_t>(line) < readings_->size()) {
            const bool notCounted = std::holds_alternative<NotCounted>(
                readings_->reading(static_cast<std::size_t>(line)));
            painter.setFont(notCounted ? marked : plain);
            const QString text =
                painter.fontMetrics().elidedText(readingShown(line), Qt::ElideMiddle, room);
            const QRect row(kPadding, qRound(drawn.top()), room, qRound(drawn.height()));
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, text);
        }
        block = block.next();
        drawn.translate(0, drawn.height());
        if (block.isValid()) {
            drawn.setHeight(blockBoundingRect(block).height());
        }
    }
}

} // namespace hourvane
