#pragma once

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "platform/Dialogs.h"
#include "platform/testing/FakeClock.h"

namespace quorvane::testing_support {

// Waits a thousandth of the time asked: the lock is still retried three times with waits between,
// without the test taking minutes.
class QuickClock : public FakeClock {
public:
    void wait(int ms) override { std::this_thread::sleep_for(std::chrono::microseconds(ms)); }
};

// A station whose player keeps clicking Retry while another station holds the lock; any other
// question is cancelled and shown on the error stream.
class PatientDialogs : public Dialogs {
public:
    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon) override {
        if (title == "Waiting for Access") return DialogAnswer::Retry;
        std::cerr << title << ": " << text << '\n';
        return buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::Cancel;
    }
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&,
                                       int) override {
        return std::nullopt;
    }
};

}  // namespace quorvane::testing_support
