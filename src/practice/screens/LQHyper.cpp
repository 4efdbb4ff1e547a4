/*
 * Builds the hyperbola choice screen: two radio buttons in a group box, with two small labels laid
 * over the first button's caption to stand as raised squares. A click records the option in a
 * HyperbolaChoice and sets OK from it; confirmed hands the chosen type to chosen_ and closes the
 * screen. The squares are placed from the style's contents rectangle and the font metrics, once at
 * construction and again when the screen is shown.
 */
#include "practice/screens/LQHyper.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "practice/PracticeTexts.h"

namespace quorvane {

LQHyper::LQHyper(std::function<void(int type)> chosen, QWidget* parent)
    : ChoiceScreen("LQHyper", practice_text::HyperbolaCaption, practice_text::HyperbolaTitle, parent),
      chosen_(std::move(chosen)) {
    frame_ = new QGroupBox(QString::fromLatin1(practice_text::SelectOption), &panel());
    frame_->setObjectName(QStringLiteral("fraOptions"));
    frame_->setFont(arial(11));
    frame_->setGeometry(30, 60, panelWidth() - 60, 110);

    const char* captions[2] = {practice_text::HyperbolaOption1, practice_text::HyperbolaOption2};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), frame_);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setFont(arial(11));
        // Rows start 34 pixels down the frame, below its title, and are 36 apart: 34 and 70.
        option->setGeometry(20, 34 + 36 * i, frame_->width() - 30, 28);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            choice_.chooseOption(i + 1);
            okButton().setEnabled(choice_.okEnabled());
            dropFocus();
        });
        options_[i] = option;
    }
    // The squares of Option1 are a smaller "2" raised after X and after Y.
    for (int i = 0; i < 2; ++i) {
        auto* square = new QLabel(QStringLiteral("2"), options_[0]);
        square->setObjectName(i == 0 ? QStringLiteral("txtSquareX") : QStringLiteral("txtSquareY"));
        square->setFont(arial(8));
        // Clicks on a square fall through to the radio button beneath it.
        square->setAttribute(Qt::WA_TransparentForMouseEvents);
        squares_[i] = square;
    }
    placeSquares();
    placeOk(frame_->geometry().bottom() + 20);
}

void LQHyper::placeSquares() {
    QRadioButton* option = options_[0];
    QStyleOptionButton look;
    look.initFrom(option);
    look.text = option->text();
    const QRect text = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
    const QFontMetrics metrics(option->font());
    const QString caption = option->text();
    // The text is drawn centred in the height; the squares stand at its top.
    const int top = (option->height() - metrics.height()) / 2 - 3;
    // Each square goes just after the first X or Y of the caption: the text up to and including
    // that letter is measured and 2 pixels added; without the letter, indexOf gives -1, before is
    // empty and the square stands at the text's start.
    const QString before[2] = {caption.left(caption.indexOf(QLatin1String("X")) + 1),
                               caption.left(caption.indexOf(QLatin1String("Y")) + 1)};
    for (int i = 0; i < 2; ++i) {
        QLabel* square = squares_[i];
        square->adjustSize();
        square->move(text.left() + metrics.horizontalAdvance(before[i]) + 2, top);
    }
}

void LQHyper::showEvent(QShowEvent* event) {
    // The style's margins are known for certain once the screen is shown.
    placeSquares();
    ChoiceScreen::showEvent(event);
}

void LQHyper::confirmed() {
    // OK pressed by Enter while no option is chosen does nothing.
    if (!choice_.okEnabled()) return;
    if (chosen_) chosen_(choice_.type());
    closeScreen();
}

}  // namespace quorvane
