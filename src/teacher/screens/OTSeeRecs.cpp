/*
 * Shows one records section through an OTSeeRecsModel, with a RecordsTable that reads the same
 * model. showState switches between two modes: browsing, with the hint labels and five action
 * buttons enabled by the model, and editing, where a panel of name and date boxes takes their
 * place. Actions run through act, which sets acting_ so that an activation caused by the action's
 * own message box does not reload the section. Afterwards the table is refreshed and the step
 * followed. The model holds the edit texts; the boxes mirror them and copy typing back only while
 * the model says it is editing.
 */
#include "teacher/screens/OTSeeRecs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/FontMapping.h"
#include "teacher/screens/RecordsTable.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace {

// Shorthand for turning the model's std::string texts into QStrings.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Makes a fixed-pitch box that takes at most limit characters and is sized to fit them.
QLineEdit* courierBox(QWidget* parent, const char* name, std::size_t limit) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(QFont(freeFontFamily("Courier"), 11));
    box->setMaxLength(static_cast<int>(limit));
    // 10 pixels and a character cell for each character it takes.
    box->setFixedWidth(10 + box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * static_cast<int>(limit) +
                       6);
    return box;
}

}  // namespace

OTSeeRecs::OTSeeRecs(TeacherFrame& frame, RecordsSection section)
    : TeacherPage(frame, "OTSeeRecs", false), model_(frame.context(), frame.holding(), section) {
    setWindowTitle(qs(model_.caption()));
    QLabel* game = heading(qs(model_.caption()), "lblGame");
    QLabel* level = text(qs(model_.levelLabel()), "lblLevel", 12, true);
    level->setAlignment(Qt::AlignHCenter);
    lblFile_ = text(qs(model_.fileLabel()), "lblFile", 9);
    // The model decides whether the file label is centred or left-aligned.
    lblFile_->setAlignment(model_.fileLabelCentred() ? Qt::AlignHCenter : Qt::AlignLeft);
    lblFileTitle_ = text(qs(model_.titleLabel()), "lblFileTitle", 11, true);
    lblFileTitle_->setAlignment(Qt::AlignHCenter);
    for (QLabel* label : {game, level, lblFile_, lblFileTitle_})
        body().addWidget(label);
    body().setSpacing(6);

    lblNoScores_ = text(QString::fromLatin1(OTSeeRecsModel::kNoScores), "lblNoScores", 11);
    lblNoScores_->setAlignment(Qt::AlignHCenter);
    body().addWidget(lblNoScores_);
    // The table reads model_ directly, so it is refreshed after every model change;
    // selectionChanged only redraws the labels and buttons.
    table_ = new RecordsTable(model_, this);
    body().addWidget(table_);
    connect(table_, &RecordsTable::selectionChanged, this, [this] { showState(); });

    lblSelectHint_ = text(QString::fromLatin1(OTSeeRecsModel::kSelectHint), "lblSelectHint", 10);
    lblDeselectHint_ = text(QString::fromLatin1(OTSeeRecsModel::kDeselectHint), "lblDeselectHint", 10);
    for (QLabel* hint : {lblSelectHint_, lblDeselectHint_}) {
        hint->setAlignment(Qt::AlignHCenter);
        body().addWidget(hint);
    }

    // The ampersands give each button an Alt mnemonic.
    btnReplay_ = button(QStringLiteral(" See &Replay of Game"), "btnReplay");
    btnCopy_ = button(QStringLiteral(" &Copy to Another File"), "btnCopy");
    btnChange_ = button(QStringLiteral(" &Change Name or Date"), "btnChange");
    btnDelete_ = button(QStringLiteral(" &Delete Record"), "btnDelete");
    btnPaste_ = button(QStringLiteral(" &Paste from Another File"), "btnPaste");
    for (QPushButton* b : {btnReplay_, btnCopy_, btnChange_, btnDelete_, btnPaste_})
        b->setMinimumWidth(180);
    // Replay, Change and Delete go on the first row; Copy and Paste go on the second.
    body().addLayout(buttonRow({btnReplay_, btnChange_, btnDelete_}));
    body().addLayout(buttonRow({btnCopy_, btnPaste_}));
    connect(btnReplay_, &QPushButton::clicked, this, [this] { act(&OTSeeRecsModel::seeReplay); });
    connect(btnCopy_, &QPushButton::clicked, this, [this] { act(&OTSeeRecsModel::copySelected); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { act(&OTSeeRecsModel::deleteSelected); });
    connect(btnPaste_, &QPushButton::clicked, this, [this] { act(&OTSeeRecsModel::paste); });
    connect(btnChange_, &QPushButton::clicked, this, [this] { beginEdit(); });

    // Change Name or Date: the boxes of one rank at a time.
    editPart_ = new QWidget(this);
    // Each widget of the edit panel is made a child of editPart_, so hiding the panel hides them
    // all.
    auto* edit = new QGridLayout(editPart_);
    edit->setContentsMargins(0, 0, 0, 0);
    QLabel* editHint = text(QString::fromLatin1(OTSeeRecsModel::kEditHint), "lblEditHint", 10, true);
    editHint->setParent(editPart_);
    editHint->setAlignment(Qt::AlignHCenter);
    lblName_ = text({}, "lblName", 10);
    lblName_->setParent(editPart_);
    lblDate_ = text({}, "lblDate", 10);
    lblDate_->setParent(editPart_);
    txtName_ = courierBox(editPart_, "txtName", OTSeeRecsModel::kNameLimit);
    txtDate_ = courierBox(editPart_, "txtDate", OTSeeRecsModel::kDateLimit);
    btnEditOK_ = button(QStringLiteral("OK"), "btnEditOK");
    btnEditOK_->setParent(editPart_);
    btnEditOK_->setDefault(true);
    QPushButton* editCancel = button(QStringLiteral("&Cancel"), "btnEditCancel");
    editCancel->setParent(editPart_);
    edit->addWidget(editHint, 0, 0, 1, 2);
    edit->addWidget(lblName_, 1, 0);
    edit->addWidget(txtName_, 2, 0, Qt::AlignLeft);
    edit->addWidget(lblDate_, 1, 1);
    edit->addWidget(txtDate_, 2, 1, Qt::AlignLeft);
    auto* editButtons = buttonRow({btnEditOK_, editCancel});
    edit->addLayout(editButtons, 3, 0, 1, 2);
    body().addWidget(editPart_);
    connect(txtName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Typing is ignored while the model is not editing; only the name box decides whether OK
        // is enabled.
        if (!model_.editing()) return;
        model_.setNameText(text.toStdString());
        btnEditOK_->setEnabled(model_.editOkEnabled());
    });
    connect(txtDate_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (model_.editing()) model_.setDateText(text.toStdString());
    });
    // Return in either box confirms, just as the OK button does.
    connect(txtName_, &QLineEdit::returnPressed, this, [this] { confirmEdit(); });
    connect(txtDate_, &QLineEdit::returnPressed, this, [this] { confirmEdit(); });
    connect(btnEditOK_, &QPushButton::clicked, this, [this] { confirmEdit(); });
    connect(editCancel, &QPushButton::clicked, this, [this] {
        model_.cancelEdit();
        showState();
    });
    // The panel stays hidden until beginEdit succeeds.
    editPart_->hide();
    showState();
}

// If the model cannot read the section afresh, the screen closes instead of opening.
TeacherStep OTSeeRecs::shown() {
    if (!model_.showAfresh()) return goTo(TeacherScreen::Close);
    table_->refresh();
    showState();
    return stay();
}

void OTSeeRecs::activated() {
    // Back from another window: the section as it is now. A message box of an action in progress is
    // no other window.
    if (acting_ || model_.editing()) return;
    // A section that can no longer be read closes the screen.
    if (!model_.showAfresh()) {
        go(goTo(TeacherScreen::Close));
        return;
    }
    table_->refresh();
    showState();
}

// acting_ is set only for the model call; the refresh, redraw and go run afterwards even when the
// step leaves the screen.
void OTSeeRecs::act(TeacherStep (OTSeeRecsModel::*action)()) {
    acting_ = true;
    const TeacherStep step = (model_.*action)();
    acting_ = false;
    table_->refresh();
    showState();
    go(step);
}

void OTSeeRecs::beginEdit() {
    // When the model refuses to start an edit, nothing on the screen changes.
    if (!model_.beginEdit()) return;
    showEditRank();
    showState();
    txtName_->setFocus(Qt::OtherFocusReason);
}

void OTSeeRecs::showEditRank() {
    lblName_->setText(qs(model_.nameLabel()));
    lblDate_->setText(qs(model_.dateLabel()));
    // The model keeps what the boxes are given; the boxes show its texts.
    const std::string name = model_.nameText();
    const std::string date = model_.dateText();
    txtName_->setText(qs(name));
    txtDate_->setText(qs(date));
    btnEditOK_->setEnabled(model_.editOkEnabled());
}

// The model may stay in editing mode after a confirm. Then the boxes are refilled for the rank it
// now holds, and only when editing ends is the table refreshed and the step followed.
void OTSeeRecs::confirmEdit() {
    if (!model_.editOkEnabled()) return;
    acting_ = true;
    const TeacherStep step = model_.confirmEdit();
    acting_ = false;
    if (model_.editing()) {
        showEditRank();
        txtName_->setFocus(Qt::OtherFocusReason);
        return;
    }
    table_->refresh();
    showState();
    go(step);
}

// Visibility follows the mode. Button enabled states are set from the model in both modes, even
// while the buttons are hidden.
void OTSeeRecs::showState() {
    const bool editing = model_.editing();
    lblNoScores_->setVisible(model_.noScores());
    lblSelectHint_->setVisible(!editing);
    lblDeselectHint_->setVisible(!editing);
    editPart_->setVisible(editing);
    for (QPushButton* b : {btnReplay_, btnCopy_, btnChange_, btnDelete_, btnPaste_})
        b->setVisible(!editing);
    btnReplay_->setEnabled(model_.seeReplayEnabled());
    btnCopy_->setEnabled(model_.copyEnabled());
    btnChange_->setEnabled(model_.changeEnabled());
    btnDelete_->setEnabled(model_.deleteEnabled());
    btnPaste_->setEnabled(model_.pasteEnabled());
    // update repaints the table for the new selection without reloading the section.
    table_->update();
    if (!editing) setFocus(Qt::OtherFocusReason);
}

void OTSeeRecs::mousePressEvent(QMouseEvent* event) {
    // A click on the screen away from the table clears the selection.
    if (event->button() == Qt::LeftButton && !model_.editing()) {
        model_.clearSelection();
        showState();
    }
    TeacherPage::mousePressEvent(event);
}

}  // namespace quorvane
