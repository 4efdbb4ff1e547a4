#pragma once

#include <string>

namespace quorvane {

class BusyPointer;

// What the grapher's logic asks of the screen around it: its equation box, its " Graph Equation"
// button and the busy pointer.
class GrapherHost {
public:
    virtual ~GrapherHost() = default;

    // The box's text in entry form (whether " Graph Equation" can be pressed after an erase).
    virtual std::string boxText() const = 0;
    virtual void clearBoxSelection() = 0;
    virtual void hideBoxPointer() = 0;
    virtual void showBoxPointer() = 0;
    virtual void focusBox() = 0;
    virtual void setGraphEnabled(bool enabled) = 0;
    virtual BusyPointer& busyPointer() = 0;
};

}  // namespace quorvane
