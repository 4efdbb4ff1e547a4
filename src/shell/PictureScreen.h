#pragma once

#include <QWidget>

#include "shell/TitleArt.h"

class QLabel;

namespace quorvane {

class SessionSettings;
class TitlePicture;

// A screen that shows a title picture with a hint line under it: the welcome screen and the four
// program title screens.
class PictureScreen : public QWidget {
    Q_OBJECT

public:
    TitlePicture* picture() const { return picture_; }
    QLabel* hint() const { return hint_; }

    QSize sizeHint() const override;

protected:
    PictureScreen(const SessionSettings& settings, const QString& pictureName, TitleArt art,
                  const QString& hintName, const QString& hintText, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    const SessionSettings& settings_;
    TitlePicture* picture_;
    QLabel* hint_;
    bool fitted_ = false;
};

}  // namespace quorvane
