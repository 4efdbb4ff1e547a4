/*
 * Builds the practice program's instruction text: one titled page with one unheaded section per
 * paragraph, returned under its screen name and caption.
 */
#include "help/HelpTexts.h"

namespace quorvane {

HelpText PracticeInstructionsText() {
    // Four paragraphs, each broken into lines where the screen's width ends.
    const char* const paragraphs[] = {
        "A target graph will be drawn.  You type an equation to match the target graph.",
        "Your equation will be graphed on the same grid as the target graph.",
        "If your equation is wrong, you can see how your graph is different from the target graph and try "
        "again.  If you need help, you can choose to see an answer.",
        "When you get a problem correct on the first try without asking to see the answer, you move to the "
        "next higher level.",
    };
    HelpPage page;
    page.title = "Instructions";
    for (const char* paragraph : paragraphs) {
        PageSection s;
        // Each paragraph goes in as a single run on one line; layOutLines breaks it where it
        // passes the picture's width.
        s.lines = {Line({paragraph})};
        page.sections.push_back(std::move(s));
    }
    // The first string is the screen name that OpenHelpScreen looks up, so choosing the item again
    // raises the open screen instead of opening a second one.
    return {"LQInstructions", "Zivave zaz Iradorovo Roreva -- Instructions", {page}};
}

}  // namespace quorvane
