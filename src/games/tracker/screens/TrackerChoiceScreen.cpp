/*
 * Implements the shared frame of the Tracker choice screens: a white widget holding a fixed-width
 * panel with a title, an OK button that starts disabled and an optional Cancel. A subclass adds
 * its controls to the panel, then calls placeButtons with the y below them, which sizes the panel
 * and the screen; showCancel later sets OK either in the centre or beside Cancel. OK and Cancel,
 * whether clicked or reached by Enter and Esc through the event filter, call the subclass's
 * confirmed and cancelled only while OK is enabled or Cancel is visible. resizeEvent keeps the
 * panel centred when the window grows larger.
 */
#include "games/tracker/screens/TrackerChoiceScreen.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/qt/FontMapping.h"
#include "platform/qt/WidgetTreeFilter.h"

namespace quorvane {

namespace {

// Panel width in pixels; the title and the button row are laid out across it.
constexpr int Width = 480;

}  // namespace

QFont TrackerChoiceScreen::arial(int points, bool bold) {
    return toQFont(FontSpec{"Arial", points, bold, false});
}

TrackerChoiceScreen::TrackerChoiceScreen(const char* objectName, const char* caption, const char* title,
                                         bool withCancel, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromLatin1(caption));
    // The screen itself takes the keyboard from a clicked option.
    setFocusPolicy(Qt::ClickFocus);
    // White, as the marks beside the choices are drawn with a not-xor pen on a white picture.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel"));
    panel_->resize(Width, 300);
    // The screen starts at the panel's size, and placeButtons sets its final height.
    resize(panel_->size());

    lblTitle_ = new QLabel(QString::fromLatin1(title), panel_);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(arial(18, true));
    lblTitle_->setAlignment(Qt::AlignCenter);
    // There is a 12-pixel margin on each side, which leaves 480 - 24 = 456 pixels for the title.
    lblTitle_->setGeometry(12, 10, Width - 24, 36);

    btnOK_ = new QPushButton(QStringLiteral("OK"), panel_);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setEnabled(false);
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (btnOK_->isEnabled()) confirmed();
    });
    if (withCancel) {
        btnCancel_ = new QPushButton(QStringLiteral("Cancel"), panel_);
        btnCancel_->setObjectName(QStringLiteral("btnCancel"));
        connect(btnCancel_, &QPushButton::clicked, this, [this] {
            if (btnCancel_->isVisible()) cancelled();
        });
    }

    // Enter anywhere on the screen presses OK, Esc presses Cancel.
    new WidgetTreeFilter(*this, *this);
}

void TrackerChoiceScreen::placeButtons(int y) {
    buttonsTop_ = y;
    lineUpButtons();
    // The panel's height is the buttons' 30 pixels plus 14 below them, so buttons at y = 250 give
    // a panel 294 high.
    panel_->resize(panel_->width(), y + 30 + 14);
    setMinimumSize(panel_->size());
    resize(panel_->size());
}

void TrackerChoiceScreen::lineUpButtons() {
    const int y = buttonsTop_;
    if (btnCancel_ != nullptr && !btnCancel_->isHidden()) {
        // Two 100-pixel buttons 20 apart are centred: on a 480-pixel panel, left = (480 - 220) / 2
        // = 130, which puts OK at 130 and Cancel at 250.
        const int left = (panel_->width() - 2 * 100 - 20) / 2;
        btnOK_->setGeometry(left, y, 100, 30);
        btnCancel_->setGeometry(left + 120, y, 100, 30);
    } else {
        // Standing alone, OK is centred at (480 - 100) / 2 = 190.
        btnOK_->setGeometry((panel_->width() - 100) / 2, y, 100, 30);
    }
}

void TrackerChoiceScreen::showCancel(bool shown) {
    // There is nothing to do on a screen built without Cancel.
    if (btnCancel_ == nullptr) return;
    btnCancel_->setVisible(shown);
    // Only the buttons move: the screen keeps its size (a maximised window stays as it is).
    lineUpButtons();
}

void TrackerChoiceScreen::resizeEvent(QResizeEvent* event) {
    // The panel is centred, but never pushed past the top-left corner when the screen is smaller
    // than the panel.
    panel_->move(std::max(0, (width() - panel_->width()) / 2),
                 std::max(0, (height() - panel_->height()) / 2));
    QWidget::resizeEvent(event);
}

void TrackerChoiceScreen::closeScreen() {
    // The whole window the screen stands in is closed; a screen without a parent is its own
    // window.
    if (QWidget* window = parentWidget())
        window->close();
    else
        close();
}

bool TrackerChoiceScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys pressed with Ctrl or Alt are left alone and pass on as usual.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (btnOK_->isEnabled()) confirmed();
                // Enter is consumed even while OK is disabled, so it never reaches the focused
                // option.
                return true;
            }
            if (key->key() == Qt::Key_Escape && btnCancel_ != nullptr) {
                if (btnCancel_->isVisible()) cancelled();
                return true;
            }
        }
    }
    // Every other event is handled as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
