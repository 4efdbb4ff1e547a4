#pragma once

#include <QWidget>
#include <vector>

#include "teacher/OTSeeRecsModel.h"

namespace quorvane {

// The ranked table of OTSeeRecs: for each rank its score (right-aligned), name and date, centred with
// two widths of "0" between the columns; a selected rank's name is drawn white on black. Clicking a
// row's score, name or non-blank date toggles its rank, and so does a click right of the score
// column's left edge up to 20 pixels past the row's name; any other click clears the selection.
class RecordsTable : public QWidget {
    Q_OBJECT

public:
    explicit RecordsTable(OTSeeRecsModel& model, QWidget* parent = nullptr);

    // Lays the table out again from the model's rows.
    void refresh();
    QSize sizeHint() const override;

    // Where a row is drawn (for the clicks of the tests and the teacher alike).
    QRect rowRect(int rank) const;
    QRect nameRect(int rank) const;

Q_SIGNALS:
    // The selection changed.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Columns {
        int left = 0;  // the score column's left edge
        int score = 0;
        int name = 0;
        int date = 0;
        int gap = 0;
    };
    Columns columns() const;
    int rowHeight() const;
    int rankAt(const QPoint& point) const;

    OTSeeRecsModel& model_;
};

}  // namespace quorvane
