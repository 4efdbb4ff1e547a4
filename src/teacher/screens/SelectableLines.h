#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace quorvane {

// Lines of text that belong to entries of a list (one line each in the list chooser, the path and the
// title in the list editor). A click on a line selects its entry: every line of the selected entry is
// drawn white on black. The screen decides what a click does; the view reports it. A line longer than the
// view is shown shortened in its middle (the end of a path stays visible), with its whole text as the
// tooltip.
class SelectableLines : public QWidget {
    Q_OBJECT

public:
    struct Line {
        int entry = 0;
        QString text;
        bool underlined = false;
        QColor colour = Qt::black;  // unselected text
    };

    explicit SelectableLines(const char* objectName, QWidget* parent = nullptr);

    void setLines(std::vector<Line> lines);
    const std::vector<Line>& lines() const { return lines_; }
    // -1: none.
    void setSelectedEntry(int entry);
    int selectedEntry() const { return selected_; }
    // Pixels left free between the lines of one entry and the next (none unless set).
    void setEntryGap(int pixels);

    // The width of the widest line (its text with the line's margins).
    int widestLine() const;
    // The rectangle of a line's row, the part of it its text takes (what a click selects), and the line
    // under a point (-1 on the background).
    QRect lineRect(int line) const;
    QRect textRect(int line) const;
    int lineAt(QPoint point) const;

    QSize sizeHint() const override;
    // Narrower than its lines when it must be: they are shortened then.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void lineClicked(int line);
    void lineDoubleClicked(int line);
    void backgroundClicked(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    int lineHeight() const;
    QFont lineFont(const Line& line) const;
    // The text as drawn in the view's width, and the width it takes with the line's margins.
    QString shownText(const Line& line) const;
    int shownWidth(const Line& line) const;

    std::vector<Line> lines_;
    int selected_ = -1;
    int entryGap_ = 0;
};

}  // namespace quorvane
