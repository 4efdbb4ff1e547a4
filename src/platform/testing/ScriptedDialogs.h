/*
 * Stands in for Dialogs in tests. It records every dialog in shown_ and answers each one from FIFO
 * queues that answerMessage, answerFile and answerText fill beforehand. Message boxes and text
 * questions each use their own queue, while open and save dialogs share the file queue through
 * nextFile. Answers must be queued before the code under test asks. An empty queue throws
 * std::logic_error, except for a message with only an Ok button, which returns Ok. shown() lets
 * the test check afterwards what was asked, in order.
 */
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace quorvane {

// Dialogs for tests: every question is recorded and answered from a script. A question the
// script has no answer for throws, so an unexpected dialog fails the test instead of blocking.
class ScriptedDialogs : public Dialogs {
public:
    // One entry per dialog, pushed before the answer is taken, so a call that throws is still
    // recorded; for file dialogs, text holds the filter rather than a prompt.
    struct Shown {
        std::string kind;  // "message", "open", "save", "ask"
        std::string text;
        std::string title;
        // Stays empty for message and ask entries, whose initialisers give only the first three
        // fields.
        std::string startPath = {};  // where a file dialog opened
    };

    void answerMessage(DialogAnswer a) { messageAnswers_.push_back(a); }
    void answerFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
    void answerText(std::optional<std::string> text) { textAnswers_.push_back(std::move(text)); }

    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon) override {
        shown_.push_back({"message", text, title});
        // A plain Ok box needs no scripted answer, so tests need not queue one for every notice;
        // any other button set with nothing queued counts as an unexpected question.
        if (messageAnswers_.empty()) {
            if (buttons == DialogButtons::Ok) return DialogAnswer::Ok;
            throw std::logic_error("unexpected question: " + title + ": " + text);
        }
        DialogAnswer a = messageAnswers_.front();
        messageAnswers_.pop_front();
        return a;
    }
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override {
        shown_.push_back({"open", filter, title, startPath});
        return nextFile(title);
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override {
        shown_.push_back({"save", filter, title, startPath});
        return nextFile(title);
    }
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string&, int) override {
        shown_.push_back({"ask", prompt, title});
        if (textAnswers_.empty()) throw std::logic_error("unexpected text question: " + title);
        auto a = textAnswers_.front();
        textAnswers_.pop_front();
        return a;
    }

    const std::vector<Shown>& shown() const { return shown_; }

private:
    // Shared by openFile and saveFile, so answers for both kinds come from one queue, in the order
    // the dialogs appear.
    std::optional<std::string> nextFile(const std::string& title) {
        if (fileAnswers_.empty()) throw std::logic_error("unexpected file dialog: " + title);
        auto a = fileAnswers_.front();
        fileAnswers_.pop_front();
        return a;
    }

    std::deque<DialogAnswer> messageAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<std::optional<std::string>> textAnswers_;
    std::vector<Shown> shown_;
};

}  // namespace quorvane
