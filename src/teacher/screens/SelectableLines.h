#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace quorvane {

// Lines of text that belong to entries of a list (one line each in the list chooser, the path and the
// title in the list editor). A click on a line selects its entry: every line of the selected entry is
// drawn white on black. The screen decides what a click does; the view reports it.
class SelectableLines : public QWidget {
    Q_OBJECT

public:
    struct Line {
        int entry = 0;
        QString text;
        bool underlined = false;
    };

    explicit SelectableLines(const char* objectName, QWidget* parent = nullptr);

    void setLines(std::vector<Line> lines);
    const std::vector<Line>& lines() const { return lines_; }
    // -1: none.
    void setSelectedEntry(int entry);
    int selectedEntry() const { return selected_; }

    // The width of the widest line (its text with the line's margins).
    int widestLine() const;
    // The rectangle of a line, and the line under a point (-1 on the background).
    QRect lineRect(int line) const;
    int lineAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void lineClicked(int line);
    void lineDoubleClicked(int line);
    void backgroundClicked(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int lineHeight() const;

    std::vector<Line> lines_;
    int selected_ = -1;
};

}  // namespace quorvane
