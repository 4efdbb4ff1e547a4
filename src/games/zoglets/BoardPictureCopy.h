#pragma once

namespace quorvane {

// The hidden copy of the board picture the game screen keeps: taken before each shot, so that a shot
// that hit nothing can be wiped by putting the picture back. Screens keep pixels; a game without a
// picture (the command-line tool) keeps nothing.
class BoardPictureCopy {
public:
    virtual ~BoardPictureCopy() = default;
    virtual void keep() = 0;
    virtual void putBack() = 0;
};

class NoPictureCopy : public BoardPictureCopy {
public:
    void keep() override {}
    void putBack() override {}
};

}  // namespace quorvane
