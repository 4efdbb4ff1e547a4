#pragma once

#include <QDialog>

namespace quorvane {

// The About box: the four programs of the suite and the version. It closes on OK and as soon as
// it stops being the active window.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    static QString versionText();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool wasActive_ = false;
};

}  // namespace quorvane
