#pragma once

namespace quorvane {

// The program whose menu is shown. The values are the program numbers the screens register with.
enum class Program {
    None = 0,
    Grapher = 1,   // Vivadada Derared
    Practice = 2,  // Duvadi & Duvidedev Ivurud
    Zoglets = 3,
    Tracker = 4,
    TeacherOptions = 5,
};

}  // namespace quorvane
