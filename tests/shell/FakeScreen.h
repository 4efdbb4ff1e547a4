/*
 * Implements ScreenCommands for shell tests, appending a name to calls for every command or state
 * query it receives and answering state queries with whatever the test put in states. Tests read
 * calls, or commands() without the state queries, to see what the main window sent and in what
 * order.
 */
#pragma once

#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/ScreenCommands.h"

namespace quorvane::testing {

// A screen that takes the main window's commands and writes down every call it gets.
class FakeScreen : public QWidget, public ScreenCommands {
public:
    // The inner box takes focus on the screen's behalf through the focus proxy, so focusing the
    // screen gives keyboard focus to a real child.
    explicit FakeScreen(const QString& name, QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(name);
        setWindowTitle(name);
        auto* layout = new QVBoxLayout(this);
        box = new QWidget(this);
        box->setObjectName(QStringLiteral("box"));
        box->setFocusPolicy(Qt::StrongFocus);
        box->setMinimumSize(200, 40);
        layout->addWidget(box);
        setFocusProxy(box);
    }

    QSize sizeHint() const override { return {320, 200}; }

    EditMenuStates editMenuStates() override {
        calls.push_back("states");
        // The query is logged before the throw, so a failing query still shows in calls.
        if (failStates) throw std::runtime_error("no states");
        return states;
    }
    void undo() override { calls.push_back("undo"); }
    void editItem(EditItem item) override {
        static const char* names[] = {"cut", "copy", "paste", "delete"};
        // The enum's integer value indexes the name table, so value 0 logs "cut" and 3 logs
        // "delete".
        calls.push_back(names[static_cast<int>(item)]);
    }
    void save() override { calls.push_back("save"); }
    void showEquations(bool shown) override { calls.push_back(shown ? "show" : "hide"); }

    // The calls other than the state queries, in order.
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c != "states") out.push_back(c);
        return out;
    }

    QWidget* box = nullptr;
    EditMenuStates states;
    bool failStates = false;
    std::vector<std::string> calls;
};

}  // namespace quorvane::testing
