/*
 * Builds the two Tracker screens that ask for a number of hidden graphs: TRPractice offers one or
 * two, TRExpert three to six. Each constructor puts a word-wrapped header on the panel, a column
 * of radio options below it and the buttons below those. A click stores the number in graphs_ and
 * enables OK; confirmed passes the stored number to chosen and closes the screen, and does nothing
 * while no option has been clicked.
 */
#include "games/tracker/screens/TRPractice.h"

namespace quorvane {

namespace {

// The header has a 24-pixel margin on each side and a fixed top and height; long text wraps within
// it.
QLabel* Header(const char* text, QWidget& panel, const QFont& font, int top, int height) {
    auto* header = new QLabel(QString::fromLatin1(text), &panel);
    header->setObjectName(QStringLiteral("lblHeader"));
    header->setFont(font);
    header->setWordWrap(true);
    header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    header->setGeometry(24, top, panel.width() - 48, height);
    return header;
}

}  // namespace

TRPractice::TRPractice(std::function<void(int graphs)> chosen, QWidget* parent)
    : TrackerChoiceScreen("TRPractice", "Tracker -- Practice", "Practice", false, parent),
      chosen_(std::move(chosen)) {
    lblHeader_ =
        Header("  You can practice finding just one or two hidden graphs.  No score is kept during practice.",
               panel(), arial(12), 56, 48);
    frame_ = new QGroupBox(QStringLiteral("Select an option:"), &panel());
    frame_->setObjectName(QStringLiteral("fraOptions"));
    frame_->setFont(arial(11));
    // The group box starts 12 pixels below the header and is inset 40 pixels on each side.
    frame_->setGeometry(40, lblHeader_->geometry().bottom() + 12, panelWidth() - 80, 110);
    const char* captions[2] = {"Practice finding one graph", "Practice finding two graphs"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), frame_);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setFont(arial(11));
        // Inside the group box the options start at y 34 and are 36 pixels apart.
        option->setGeometry(20, 34 + 36 * i, frame_->width() - 30, 28);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            // Option i stores i + 1, e.g. the second option gives graphs_ 2.
            graphs_ = i + 1;
            okButton().setEnabled(true);
            dropFocus();
        });
        options_[i] = option;
    }
    // The buttons go 20 pixels below the group box.
    placeButtons(frame_->geometry().bottom() + 20);
}

void TRPractice::confirmed() {
    // graphs_ stays 0 until an option is clicked, and then OK does nothing.
    if (graphs_ == 0) return;
    if (chosen_) chosen_(graphs_);
    closeScreen();
}

TRExpert::TRExpert(std::function<void(int graphs)> chosen, QWidget* parent)
    : TrackerChoiceScreen("TRExpert", "Tracker", "Expert Game", false, parent), chosen_(std::move(chosen)) {
    lblHeader_ = Header(
        "The program will select the two types of graphs. You select the number of hidden graphs to find:",
        panel(), arial(12), 56, 48);
    const char* captions[4] = {"Three hidden graphs", "Four hidden graphs", "Five hidden graphs",
                               "Six hidden graphs"};
    auto* frame = new QWidget(&panel());
    frame->setObjectName(QStringLiteral("fraOptions"));
    // A plain widget rather than a group box, four 32-pixel rows plus 4 pixels high.
    frame->setGeometry(120, lblHeader_->geometry().bottom() + 10, panelWidth() - 160, 4 * 32 + 4);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        option->setObjectName(QStringLiteral("Option%1").arg(i));
        option->setFont(arial(11));
        option->setGeometry(0, 2 + 32 * i, frame->width(), 28);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            // Option i stores i + 3: option 0 gives three graphs, option 3 six.
            graphs_ = i + 3;
            okButton().setEnabled(true);
            dropFocus();
        });
        options_[i] = option;
    }
    placeButtons(frame->geometry().bottom() + 20);
}

void TRExpert::confirmed() {
    if (graphs_ == 0) return;
    if (chosen_) chosen_(graphs_);
    closeScreen();
}

}  // namespace quorvane
