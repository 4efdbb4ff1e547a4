#pragma once

#include <QWidget>

#include "shell/TitleArt.h"

namespace quorvane {

// A title picture drawn by the program itself. While "stretch" is set it is scaled to fill the
// widget; otherwise it is drawn at its own size (FitPictures turns stretching off on large-font
// displays and centres the picture).
class TitlePicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    TitlePicture(const QString& name, TitleArt art, QWidget* parent = nullptr);

    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    const QString& name() const { return name_; }
    TitleArt art() const { return art_; }

    QSize sizeHint() const override { return titleArtSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    TitleArt art_;
    bool stretch_ = true;
};

}  // namespace quorvane
