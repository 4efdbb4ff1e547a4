/*
 * Shows a ListEditor's working list and drives it with its buttons, clicks and Backspace. Each
 * action calls the editor first and then refresh(), which rebuilds the lines, the selection, the
 * colours marking missing files, the enabled buttons and which of the edit, move and help panels
 * shows. The list sits in a scroll area whose height fitHeight fixes from the room left in the
 * workspace, and a refresh also queues shrinkWithContent so the window shrinks when the content
 * does. Exit asks the editor whether the page may be left and then takes the chosen Records file.
 */
#include "teacher/screens/EditSave.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "teacher/TeacherFileChoice.h"
#include "teacher/screens/SelectableLines.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace {

constexpr int kLinesMargin = 21;       // the screen is as wide as the widest line and this
constexpr int kButtonWidth = 84;       // the five buttons under the list share one row
constexpr QColor kMissing{192, 0, 0};  // the lines of a file Verify did not find

// Latin-1 conversion for the list_texts strings and the captions built from them.
QString qs(const char* text) {
    return QString::fromLatin1(text);
}

}  // namespace

EditSave::EditSave(TeacherFrame& frame)
    : TeacherPage(frame, "EditSave"), editor_(frame.context().records.workingList, frame.context().access) {
    // With click focus, the page takes the keyboard when clicked, and both click handlers also
    // call setFocus(), so a Backspace after a click reaches keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
    lblHeading_ = heading(qs(list_texts::kEditHeading), "lblHeading");
    body().addWidget(lblHeading_);

    lines_ = new SelectableLines("picList");
    lines_->setFont(font(10));
    lines_->setEntryGap(4);
    // The list scrolls only when a maximised window is too short for all of it.
    listArea_ = new QScrollArea;
    listArea_->setObjectName(QStringLiteral("listArea"));
    listArea_->setFrameShape(QFrame::NoFrame);
    // There is no horizontal bar: the page is widened to the widest line instead, and longer lines
    // are shortened in their middle.
    listArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea_->setWidgetResizable(true);
    listArea_->setWidget(lines_);
    body().addWidget(listArea_);

    // The eight buttons: five under the list, the three that act on the selected file at the right.
    editPanel_ = new QWidget;
    editPanel_->setObjectName(QStringLiteral("editPanel"));
    auto* panel = new QHBoxLayout(editPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    btnExit_ = makeButton(list_texts::kExitButton, "btnExit");
    btnHelp_ = makeButton(list_texts::kHelpButton, "btnHelp");
    btnSave_ = makeButton(list_texts::kSaveButton, "btnSave");
    btnVerify_ = makeButton(list_texts::kVerifyButton, "btnVerify");
    btnAdd_ = makeButton(list_texts::kAddButton, "btnAdd");
    for (QPushButton* b : {btnExit_, btnHelp_, btnSave_, btnVerify_, btnAdd_}) {
        b->setMinimumWidth(kButtonWidth);
        row->addWidget(b);
    }
    row->addStretch(1);
    left->addLayout(row);
    lblText1_ = text(qs(list_texts::kEditText1), "lblText1");
    lblText2_ = text(qs(list_texts::kEditText2), "lblText2");
    left->addWidget(lblText1_);
    left->addWidget(lblText2_);
    left->addStretch(1);
    panel->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    btnReplace_ = makeButton(list_texts::kReplaceButton, "btnReplace");
    btnMove_ = makeButton(list_texts::kMoveButton, "btnMove");
    btnDelete_ = makeButton(list_texts::kDeleteButton, "btnDelete");
    for (QPushButton* b : {btnReplace_, btnMove_, btnDelete_})
        right->addWidget(b);
    right->addStretch(1);
    panel->addLayout(right);
    body().addWidget(editPanel_);

    movePanel_ = new QWidget;
    movePanel_->setObjectName(QStringLiteral("movePanel"));
    auto* moving = new QVBoxLayout(movePanel_);
    moving->setContentsMargins(0, 0, 0, 0);
    moving->setSpacing(10);
    lblMove1_ = text(qs(list_texts::kMovePrompt1), "lblMove1", 11, true);
    lblMove2_ = text(qs(list_texts::kMovePrompt2), "lblMove2", 11);
    for (QLabel* l : {lblMove1_, lblMove2_}) {
        l->setAlignment(Qt::AlignHCenter);
        moving->addWidget(l);
    }
    btnCancelMove_ = makeButton(list_texts::kCancelMoveButton, "btnCancelMove");
    btnCancelMove_->setMinimumWidth(120);
    moving->addLayout(buttonRow({btnCancelMove_}));
    body().addWidget(movePanel_);
    // The move and help panels start hidden; from here on refresh alone decides which panel shows.
    movePanel_->hide();

    helpPanel_ = new QWidget;
    helpPanel_->setObjectName(QStringLiteral("helpPanel"));
    auto* help = new QVBoxLayout(helpPanel_);
    help->setContentsMargins(0, 0, 0, 0);
    help->setSpacing(10);
    lblHelpHeading_ = heading(qs(list_texts::kHelpHeading), "lblHelpHeading");
    help->addWidget(lblHelpHeading_);
    int n = 0;
    for (const char* t : list_texts::kHelpTexts) {
        // The help labels are named lblHelp1, lblHelp2 and so on, in the order of kHelpTexts.
        const QByteArray name = "lblHelp" + QByteArray::number(++n);
        QLabel* l = text(qs(t), name.constData(), 11);
        lblHelp_.push_back(l);
        help->addWidget(l);
    }
    btnHelpOK_ = makeButton("OK", "btnHelpOK");
    help->addLayout(buttonRow({btnHelpOK_}));
    body().addWidget(helpPanel_);
    helpPanel_->hide();

    connect(lines_, &SelectableLines::lineClicked, this, [this](int line) { lineClicked(line); });
    connect(lines_, &SelectableLines::backgroundClicked, this, [this](QPoint p) { backgroundClicked(p); });
    connect(btnExit_, &QPushButton::clicked, this, [this] { exit(); });
    connect(btnHelp_, &QPushButton::clicked, this, [this] { showHelp(true); });
    connect(btnHelpOK_, &QPushButton::clicked, this, [this] { showHelp(false); });
    connect(btnSave_, &QPushButton::clicked, this, [this] {
        editor_.save();
        refresh();
    });
    connect(btnVerify_, &QPushButton::clicked, this, [this] {
        editor_.verify();
        refresh();
    });
    connect(btnAdd_, &QPushButton::clicked, this, [this] {
        editor_.add();
        refresh();
    });
    connect(btnReplace_, &QPushButton::clicked, this, [this] {
        editor_.replaceSelected();
        refresh();
    });
    connect(btnMove_, &QPushButton::clicked, this, [this] { startMove(); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(btnCancelMove_, &QPushButton::clicked, this, [this] { cancelMove(); });

    refresh();
}

QPushButton* EditSave::makeButton(const char* caption, const char* objectName) {
    return button(qs(caption), objectName);
}

void EditSave::lineClicked(int line) {
    setFocus();
    // line is the row in the shown list, and each file has two rows (path and title), so the
    // file's entry comes from the row.
    const SelectableLines::Line& clicked = lines_->lines()[static_cast<std::size_t>(line)];
    if (editor_.moving()) {
        // In move mode a click on a title row asks the editor for the target, while a click on a
        // path row uses a rule that needs only the entry.
        editor_.moveSelectedTo(clicked.underlined ? editor_.targetOfTitleClick(clicked.entry)
                                                  : ListEditor::targetOfPathClick(clicked.entry));
    } else {
        editor_.select(clicked.entry);
    }
    refresh();
}

void EditSave::backgroundClicked(QPoint point) {
    setFocus();
    if (editor_.moving()) {
        // Only the path rows count: their top edges, in order, let targetOfBackgroundClick find
        // the place from the click's height.
        std::vector<int> pathLineY;
        for (int i = 0; i < static_cast<int>(lines_->lines().size()); ++i) {
            if (!lines_->lines()[static_cast<std::size_t>(i)].underlined)
                pathLineY.push_back(lines_->lineRect(i).top());
        }
        editor_.moveSelectedTo(ListEditor::targetOfBackgroundClick(pathLineY, point.y()));
    } else {
        editor_.clearSelection();
    }
    refresh();
}

void EditSave::deleteSelected() {
    editor_.deleteSelected();
    refresh();
}

void EditSave::startMove() {
    editor_.startMove();
    refresh();
}

void EditSave::cancelMove() {
    editor_.cancelMove();
    refresh();
}

void EditSave::showHelp(bool shown) {
    if (shown)
        editor_.showHelp();
    else
        editor_.closeHelp();
    refresh();
}

void EditSave::exit() {
    const GamesRecordsFile& games = frame().context().records.games.gamesFile;
    // The editor decides whether the page may be left; when it may not, refresh shows whatever it
    // changed, such as a prompt.
    const ListExitDecision decision = editor_.exit(games.path, games.title);
    if (!decision.leave) {
        refresh();
        return;
    }
    TeacherContext& context = frame().context();
    // The file taken is the list's first one (the games' own file when the list is empty).
    context.records.listPosition = context.records.workingList.empty() ? -1 : 0;
    // takeTeacherFile makes the chosen file the Teacher Options file and leads on to the main
    // menu.
    go(takeTeacherFile(context, decision.recordsPath, decision.recordsTitle, TeacherScreen::MainMenu));
}

void EditSave::keyPressEvent(QKeyEvent* event) {
    // Backspace acts as Delete only when help is closed, a file is selected and Delete is enabled;
    // click() takes the same path as the button. Any other key goes to the base page.
    if (event->key() == Qt::Key_Backspace && !editor_.helpShown() && editor_.selected() >= 0 &&
        btnDelete_->isEnabled()) {
        btnDelete_->click();
        return;
    }
    TeacherPage::keyPressEvent(event);
}

void EditSave::refresh() {
    const bool help = editor_.helpShown();
    const bool moving = editor_.moving();

    std::vector<SelectableLines::Line> shown;
    const std::vector<EntryCheck>& marks = editor_.marks();
    for (const ListDisplayLine& line : editor_.displayLines()) {
        // The marks come from the last Verify and may be shorter than the list (files added
        // since), so a line with no mark is drawn black.
        const auto e = static_cast<std::size_t>(line.entry);
        const bool missing =
            e < marks.size() && (marks[e] == EntryCheck::Missing || marks[e] == EntryCheck::CheckFailed);
        shown.push_back({line.entry, QString::fromStdString(line.text), line.isTitle,
                         missing ? kMissing : QColor(Qt::black)});
    }
    lines_->setLines(std::move(shown));
    // The selection is set again after the lines are replaced, so it follows the editor rather
    // than the old rows.
    lines_->setSelectedEntry(editor_.selected());

    btnSave_->setEnabled(editor_.saveEnabled());
    btnVerify_->setEnabled(editor_.verifyEnabled());
    btnAdd_->setEnabled(editor_.addEnabled());
    btnReplace_->setEnabled(editor_.replaceEnabled());
    btnMove_->setEnabled(editor_.moveEnabled());
    btnDelete_->setEnabled(editor_.deleteEnabled());

    // Help takes the place of the heading, the list and both panels; outside help the move panel
    // takes the edit panel's place.
    lblHeading_->setVisible(!help);
    listArea_->setVisible(!help);
    editPanel_->setVisible(!help && !moving);
    movePanel_->setVisible(!help && moving);
    helpPanel_->setVisible(help);
    fitWidth();
    fitHeight();
    // Once the layout has taken the change: a window the content grew has grown; one it shrank (the
    // help closed, a file deleted) shrinks with it.
    QTimer::singleShot(0, this, [this] { shrinkWithContent(); });
}

void EditSave::shrinkWithContent() {
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The window shrinks only when it is neither maximised nor minimised, the content wants less
    // than it did last time, and the page is taller than it wants. For example, with shownHeight_
    // 500, wanted 420 and height 500, the window loses 80 pixels.
    const int wanted = sizeHint().height();
    if (window && !window->isMaximized() && !window->isMinimized() && wanted < shownHeight_ &&
        height() > wanted)
        window->resize(window->width(), window->height() - (height() - wanted));
    // Kept even when nothing shrinks, so the next shrink is measured from the newest height the
    // content asked for.
    shownHeight_ = wanted;
}

void EditSave::fitWidth() {
    // Lines longer than the room are shortened in their middle.
    fitBodyWidth(lines_->widestLine() + kLinesMargin);
}

void EditSave::fitHeight() {
    // Without a visible window in a workspace the list asks for its full height and never scrolls.
    int wanted = lines_->sizeHint().height();
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (window && window->isVisible() && window->mdiArea()) {
        // The room the workspace has (not the window's own height, which follows what the page asks
        // for) less what the rest of the screen takes, but never fewer than three lines. The layouts
        // are asked afresh: a list that changed has not been laid out yet.
        body().invalidate();
        if (QLayout* column = listArea_->parentWidget()->layout()) column->invalidate();
        // The clamp keeps the list's part of the page's size hint within its fixed height, so
        // others is what the heading, panels and margins take.
        const int counted = std::clamp(listArea_->sizeHint().height(), listArea_->minimumHeight(),
                                       listArea_->maximumHeight());
        const int others = sizeHint().height() - counted;
        // A maximised window shows no frame, so its frame counts as 0.
        const int frame = window->isMaximized() ? 0 : window->height() - window->contentsRect().height();
        const int room = window->mdiArea()->viewport()->height() - frame;
        // For example, with room 600, others 250 and rows 20 high, the list gets the lesser of its
        // full height and max(350, 60); with room 280 it still gets 60, three rows.
        wanted = std::min(wanted, std::max(room - others, 3 * lines_->lineRect(0).height()));
    }
    // The height is set only when it differs, since a change resizes the page and resizeEvent
    // calls back here.
    if (listArea_->minimumHeight() != wanted || listArea_->maximumHeight() != wanted)
        listArea_->setFixedHeight(wanted);
}

// Width and height are fitted on each resize and each show, because the room they depend on
// changes with the window.
void EditSave::resizeEvent(QResizeEvent* event) {
    TeacherPage::resizeEvent(event);
    fitWidth();
    fitHeight();
}

void EditSave::showEvent(QShowEvent* event) {
    TeacherPage::showEvent(event);
    fitWidth();
    fitHeight();
}

}  // namespace quorvane
