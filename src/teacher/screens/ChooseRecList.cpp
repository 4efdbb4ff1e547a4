/*
 * Lists one line per file the model offers and lets the teacher pick one. The line's position in
 * the model's list is its entry number. Clicks change only the selection and whether OK is usable.
 * OK, or a double click, hands the selected entry to the model, which returns the next screen.
 */
#include "teacher/screens/ChooseRecList.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "teacher/screens/SelectableLines.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace {

// For example, with a widest line of 300 pixels the body is fitted to 321.
constexpr int kLinesMargin = 21;  // the screen is as wide as the widest line and this

}  // namespace

ChooseRecList::ChooseRecList(TeacherFrame& frame)
    : TeacherPage(frame, "ChooseRecList"), model_(frame.context()) {
    body().addWidget(heading(QString::fromLatin1(list_choice_texts::kListHeading), "lblHeading"));
    QLabel* prompt = text(QString::fromLatin1(list_choice_texts::kListPrompt), "lblPrompt", 11);
    prompt->setAlignment(Qt::AlignHCenter);
    body().addWidget(prompt);

    lines_ = new SelectableLines("picList");
    lines_->setFont(font(11));
    std::vector<SelectableLines::Line> shown;
    // Entries are numbered 0, 1, 2… in the model's order, so the number stored with a line is the
    // index model_.choose expects back.
    int entry = 0;
    for (const std::string& line : model_.lines())
        shown.push_back({entry++, QString::fromStdString(line), false});
    lines_->setLines(std::move(shown));
    body().addWidget(lines_);

    btnOK_ = button(QStringLiteral("OK"), "btnOK");
    btnOK_->setDefault(true);
    // OK stays disabled until a line is selected; select() turns it on for any entry of 0 or more.
    btnOK_->setEnabled(false);
    body().addLayout(buttonRow({btnOK_}));
    fitBodyWidth(lines_->widestLine() + kLinesMargin);

    connect(lines_, &SelectableLines::lineClicked, this, [this](int line) { select(line); });
    // A click beside the lines passes -1, which clears the selection and disables OK again.
    connect(lines_, &SelectableLines::backgroundClicked, this, [this] { select(-1); });
    connect(lines_, &SelectableLines::lineDoubleClicked, this, [this](int line) {
        select(line);
        ok();
    });
    connect(btnOK_, &QPushButton::clicked, this, [this] { ok(); });
}

void ChooseRecList::showEvent(QShowEvent* event) {
    TeacherPage::showEvent(event);
    // Fitted again on each show and resize, because fitBodyWidth depends on the window's room as
    // well as on the widest line.
    fitBodyWidth(lines_->widestLine() + kLinesMargin);
}

void ChooseRecList::resizeEvent(QResizeEvent* event) {
    TeacherPage::resizeEvent(event);
    fitBodyWidth(lines_->widestLine() + kLinesMargin);
}

void ChooseRecList::select(int entry) {
    lines_->setSelectedEntry(entry);
    btnOK_->setEnabled(entry >= 0);
}

void ChooseRecList::ok() {
    // With no selection (-1) OK does nothing, so model_.choose only ever gets a real entry.
    if (lines_->selectedEntry() < 0) return;
    go(model_.choose(lines_->selectedEntry()));
}

}  // namespace quorvane
