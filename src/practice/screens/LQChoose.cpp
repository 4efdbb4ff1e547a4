/*
 * Builds the level-choice screen on a ChoiceScreen panel and keeps its widgets in step with a
 * PracticeChoice, which holds the real state. Each radio button click, each edit of the level box
 * and each key typed into it goes to choice_ first. showChoice then reads back whether the level
 * box is shown and whether OK is enabled. OK calls confirmed, which asks choice_ for a
 * PracticeStart, hands it to started_ and closes the screen; while confirm gives no start, nothing
 * happens.
 */
#include "practice/screens/LQChoose.h"

#include <QKeyEvent>

#include "practice/PracticeTexts.h"

namespace quorvane {

LQChoose::LQChoose(int type, ToneGenerator& tones, std::function<void(const PracticeStart&)> started,
                   QWidget* parent)
    : ChoiceScreen("LQChoose", practice_text::ChoiceCaption, "", parent),
      choice_(type, tones),
      started_(std::move(started)) {
    // Loaded: the section in the title and the caption, the level label ending with its number of levels.
    title().setText(QString::fromStdString(choice_.title()));
    setWindowTitle(QString::fromStdString(choice_.caption()));

    const char* captions[3] = {practice_text::EasyFirst, practice_text::ChooseLevel,
                               practice_text::MixedDifficulty};
    const PracticeChoice::Option choices[3] = {PracticeChoice::Option::EasyFirst,
                                               PracticeChoice::Option::StartingLevel,
                                               PracticeChoice::Option::MixedDifficulty};
    // y is the top of the next row on the panel: each option is 26 pixels high and advances 32, so
    // the options stand at 64, 96 and 128 and y ends at 160.
    int y = 64;
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), &panel());
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setFont(arial(11));
        option->setGeometry(30, y, panelWidth() - 50, 26);
        // The option is captured by value, so each button reports its own choice rather than
        // whatever the loop variable last held.
        connect(option, &QRadioButton::clicked, this, [this, c = choices[i]] { choose(c); });
        options_[i] = option;
        y += 32;
    }
    lblEndless_ = new QLabel(QString::fromLatin1(practice_text::DoesNotEnd), &panel());
    lblEndless_->setObjectName(QStringLiteral("lblEndless"));
    lblEndless_->setFont(arial(10));
    // y - 6 puts the notice directly under the third option (154 when y is 160), indented to 56 so
    // it sits under the option's text.
    lblEndless_->setGeometry(56, y - 6, panelWidth() - 80, 20);

    y += 30;
    lblEnterLevel_ = new QLabel(QString::fromStdString(choice_.levelLabel()), &panel());
    lblEnterLevel_->setObjectName(QStringLiteral("lblEnterLevel"));
    lblEnterLevel_->setFont(arial(11));
    // The label is as wide as its measured text plus 4, and left centres the label, an 8-pixel gap
    // and the 44-pixel box across the panel; e.g. a 300-pixel panel and a 120-pixel label give
    // left = (300 - 120 - 8 - 44) / 2 = 64.
    const int labelWidth = lblEnterLevel_->fontMetrics().horizontalAdvance(lblEnterLevel_->text()) + 4;
    const int boxWidth = 44;
    const int left = (panelWidth() - labelWidth - 8 - boxWidth) / 2;
    lblEnterLevel_->setGeometry(left, y, labelWidth, 28);
    txtStartingLevel_ = new QLineEdit(&panel());
    txtStartingLevel_->setObjectName(QStringLiteral("txtStartingLevel"));
    txtStartingLevel_->setFont(arial(11));
    txtStartingLevel_->setMaxLength(2);
    txtStartingLevel_->setGeometry(left + labelWidth + 8, y, boxWidth, 28);
    connect(txtStartingLevel_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Every change, whether typed or pasted, reaches choice_, which decides whether OK may be
        // pressed.
        choice_.setLevelText(text.toStdString());
        showChoice();
    });

    placeOk(y + 48);
    // Sets the level box's visibility and OK's state before any option is chosen.
    showChoice();
}

void LQChoose::choose(PracticeChoice::Option option) {
    choice_.choose(option);
    showChoice();
    // The keyboard moves to the level box only when the chosen option shows it.
    if (choice_.levelBoxShown()) txtStartingLevel_->setFocus(Qt::OtherFocusReason);
}

void LQChoose::showChoice() {
    lblEnterLevel_->setVisible(choice_.levelBoxShown());
    txtStartingLevel_->setVisible(choice_.levelBoxShown());
    okButton().setEnabled(choice_.okEnabled());
}

void LQChoose::confirmed() {
    const std::optional<PracticeStart> start = choice_.confirm();
    // With no start the screen stays open and started_ is not called.
    if (!start) return;
    if (started_) started_(*start);
    closeScreen();
}

bool LQChoose::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtStartingLevel_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QByteArray typed = key->text().toUtf8();
        const bool command = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keys that type a character go through the filter; editing keys and shortcuts pass.
        if (!command && !enter && !typed.isEmpty()) {
            // Each UTF-8 byte of the typed text must pass levelKey; one refused byte drops the
            // whole key press, because returning true stops it from reaching the box.
            bool passes = true;
            for (char c : typed)
                passes = passes && choice_.levelKey(c);
            if (!passes) return true;
        }
    }
    return ChoiceScreen::eventFilter(watched, event);
}

}  // namespace quorvane
