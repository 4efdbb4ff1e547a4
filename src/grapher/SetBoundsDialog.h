#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvane {

// What OK hands back to the Grapher: texts in entry form ("\" for pi) and their values, Lower X,
// Upper X, Lower Y, Upper Y.
struct SetBoundsResult {
    std::array<std::string, 4> texts;
    std::array<float, 4> values{};
};

// The Set Bounds dialog: four boxes for Lower X, Upper X, Lower Y, Upper Y that take only the
// characters of a bound (pi typed as "p" and shown as the pi sign), a "no" beside a box whose text
// cannot be evaluated, a message line, OK and Cancel.
class frmSetBounds : public QDialog {
    Q_OBJECT

public:
    // entryTexts are the Grapher's bound texts ("\" for pi).
    explicit frmSetBounds(const std::array<std::string, 4>& entryTexts, QWidget* parent = nullptr);

    // Moves the dialog under the Grapher window (global coordinates), kept on its screen.
    void placeRelativeTo(const QRect& grapherWindow, bool twinLayout, int twipsPerPixel = 15);

    // The boxes' texts as the student sees them, with "p" for pi.
    std::array<std::string, 4> dialogTexts() const;
    // Set when OK closed the dialog.
    const std::optional<SetBoundsResult>& chosenBounds() const { return result_; }

    QLineEdit* box(int index) const { return boxes_[index]; }
    QLabel* noMark(int index) const { return noLabels_[index]; }
    QLabel* messageLine() const { return message_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Shows the dialog modally over the Grapher window; the result when OK closed it.
    static std::optional<SetBoundsResult> ask(const std::array<std::string, 4>& entryTexts, QWidget* grapher,
                                              bool twinLayout, int twipsPerPixel = 15);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void okClicked();
    int boxIndex(QObject* watched) const;
    bool filterKey(int index, QEvent* event);
    void textEdited(int index);

    std::array<QLineEdit*, 4> boxes_{};
    std::array<QLabel*, 4> noLabels_{};
    std::array<bool, 4> focusedBefore_{};
    QLabel* message_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<SetBoundsResult> result_;
};

}  // namespace quorvane
