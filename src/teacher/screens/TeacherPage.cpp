/*
 * Base of every Teacher Options screen: a fixed-width column centred in the page, an optional
 * header showing the file path and title, and a body layout that subclasses fill with widgets made
 * by the helpers here. The page grows its window when the layout asks for more room, and can widen
 * its column up to the workspace width. go() passes a step to the frame; closeEvent reports a
 * close by the window button to the frame unless the page is already leaving.
 */
#include "teacher/screens/TeacherPage.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/FontMapping.h"
#include "teacher/TeacherHeader.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

namespace {

// Margin on all four sides of the column; sizeHint and fitBodyWidth count it twice across.
constexpr int kMargin = 16;

}  // namespace

TeacherPage::TeacherPage(TeacherFrame& frame, const char* objectName, bool withHeader, QWidget* parent)
    : QWidget(parent), frame_(frame) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("Teacher Options"));
    setAutoFillBackground(true);

    // The column keeps its width and stays centred when the window is larger (maximised).
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column_ = new QWidget(this);
    column_->setFixedWidth(kBodyWidth);
    // Equal stretches on both sides keep the fixed-width column centred.
    outer->addStretch(1);
    outer->addWidget(column_, 0, Qt::AlignTop);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (withHeader) {
        auto* header = new QGridLayout;
        header->setHorizontalSpacing(8);
        header->setVerticalSpacing(2);
        auto* fileCaption = new QLabel(QString::fromLatin1(TeacherHeader::kFileNameCaption), column_);
        fileCaption->setObjectName(QStringLiteral("lblFileNameCaption"));
        fileCaption->setFont(font(9, true));
        lblPath_ = new QLabel(column_);
        lblPath_->setObjectName(QStringLiteral("lblFileName"));
        lblPath_->setFont(font(9));
        lblPath_->setWordWrap(true);
        auto* titleCaption = new QLabel(QString::fromLatin1(TeacherHeader::kTitleCaption), column_);
        titleCaption->setObjectName(QStringLiteral("lblTitleCaption"));
        titleCaption->setFont(font(9, true));
        lblTitle_ = new QLabel(column_);
        lblTitle_->setObjectName(QStringLiteral("lblTitle"));
        lblTitle_->setFont(font(9));
        lblTitle_->setWordWrap(true);
        header->addWidget(fileCaption, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        header->addWidget(lblPath_, 0, 1);
        header->addWidget(titleCaption, 1, 0, Qt::AlignLeft | Qt::AlignTop);
        header->addWidget(lblTitle_, 1, 1);
        header->setColumnStretch(1, 1);
        column->addLayout(header);
        auto* rule = new QFrame(column_);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        column->addWidget(rule);
        // Fills the header at once from the current file.
        refreshHeader();
    }
    body_ = new QVBoxLayout;
    body_->setSpacing(10);
    column->addLayout(body_);
    // The trailing stretch keeps the body at the top of a taller window.
    column->addStretch(1);
}

QSize TeacherPage::sizeHint() const {
    QLayout* inner = column_->layout();
    const int height =
        inner->hasHeightForWidth() ? inner->totalHeightForWidth(bodyWidth_) : inner->totalSizeHint().height();
    return {bodyWidth_ + 2 * kMargin, height + 2 * kMargin};
}

void TeacherPage::setBodyWidth(int width) {
    bodyWidth_ = width;
    column_->setFixedWidth(width);
}

void TeacherPage::fitBodyWidth(int wanted) {
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (window && window->isVisible() && window->mdiArea()) {
        // The workspace's width, not the window's own, which follows what the page asks for.
        const int frame = window->isMaximized() ? 0 : window->width() - window->contentsRect().width();
        const int room = window->mdiArea()->viewport()->width() - frame - 2 * kMargin;
        wanted = std::min(wanted, room);
    }
    // Never narrower than kBodyWidth, even when the workspace is. With an 800 viewport, 10 of
    // frame and 16 margins, room is 758, so wanted 900 becomes 758.
    setBodyWidth(std::max(kBodyWidth, wanted));
}

void TeacherPage::addIntroduction(const char* headingText, const char* text1, const char* text2,
                                  std::function<void()> onOk) {
    body().addWidget(heading(QString::fromLatin1(headingText), "lblHeading"));
    QLabel* first = text(QString::fromLatin1(text1), "lblText1", 11);
    QLabel* second = text(QString::fromLatin1(text2), "lblText2", 11);
    QPushButton* ok = button(QStringLiteral("OK"), "btnOK");
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("Cancel"), "btnCancel");
    body().addWidget(first);
    body().addWidget(second);
    body().addLayout(buttonRow({ok, cancel}));
    // OK hides the introduction texts and both buttons before running onOk, so the body can be
    // filled anew.
    connect(ok, &QPushButton::clicked, this, [first, second, ok, cancel, onOk = std::move(onOk)] {
        for (QWidget* part : std::initializer_list<QWidget*>{first, second, ok, cancel})
            part->hide();
        onOk();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { go(goTo(TeacherScreen::MainMenu)); });
}

void TeacherPage::refreshHeader() {
    // A page without a header has no labels, so this does nothing.
    if (!lblPath_) return;
    const TeacherHeader header = teacherHeader(frame_.context().teacherFile());
    lblPath_->setText(QString::fromStdString(header.path));
    lblPath_->setAlignment((header.pathCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    lblTitle_->setText(QString::fromStdString(header.title));
    // The title follows the path's centring flag too.
    lblTitle_->setAlignment((header.pathCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

QString TeacherPage::headerPath() const {
    return lblPath_ ? lblPath_->text() : QString();
}

QString TeacherPage::headerTitle() const {
    return lblTitle_ ? lblTitle_->text() : QString();
}

void TeacherPage::go(TeacherStep step) {
    frame_.follow(this, step);
}

QFont TeacherPage::font(int points, bool bold) {
    QFont f(freeFontFamily("Arial"), points);
    f.setBold(bold);
    return f;
}

QLabel* TeacherPage::heading(const QString& text, const char* objectName) {
    QLabel* label = this->text(text, objectName, 14, true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel* TeacherPage::text(const QString& text, const char* objectName, int points, bool bold) {
    auto* label = new QLabel(text, column_);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFont(font(points, bold));
    label->setWordWrap(true);
    // Plain text, so a path or title is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* TeacherPage::button(const QString& caption, const char* objectName) {
    auto* b = new QPushButton(caption, column_);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setFont(font(10));
    b->setMinimumWidth(96);
    return b;
}

QBoxLayout* TeacherPage::buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // Stretches at both ends centre the buttons.
    row->addStretch(1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    return row;
}

bool TeacherPage::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Handles layout requests after the base class, once the new size hint is known.
    if (event->type() == QEvent::LayoutRequest) {
        auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (window && !window->isMaximized() && !window->isMinimized()) {
            // Grows only, never shrinks: hint 500x400 with size 480x420 gives 500x420, so the
            // window widens by 20.
            const QSize missing = sizeHint().expandedTo(size()) - size();
            if (missing.width() > 0 || missing.height() > 0) window->resize(window->size() + missing);
        }
    }
    return handled;
}

void TeacherPage::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A close that was refused, or one begun by the frame, isn't reported.
    if (!event->isAccepted() || leaving_) return;
    // Set first so a second close event doesn't report again.
    leaving_ = true;
    // Closed by its window button (or File > Close) while it is the current window; a window that gives
    // way to another program's window is not the current one any more.
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool current = window && window->mdiArea() && window->mdiArea()->currentSubWindow() == window;
    // Only the active sub-window's close uses the page's own windowClosed() step; one giving way
    // to another window just closes.
    frame_.closedByWindow(current ? windowClosed() : goTo(TeacherScreen::Close));
}

}  // namespace quorvane
