#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "records/PasswordHasher.h"
#include "records/RecordsAccess.h"
#include "records/RecordsSection.h"
#include "teacher/HoldingArea.h"
#include "teacher/TeacherContext.h"
#include "teacher/TeacherScreen.h"
#include "teacher/screens/TeacherPage.h"
#include "teacher/screens/TeacherServices.h"
#include "ui/MenuItemId.h"

namespace quorvane {

class ScreenHost;
class TeacherPage;

// Teacher Options as the main window shows it: one screen at a time, each replacing the one before as
// the models' steps say, the Teacher Options menu enabled once access is granted (with its see-only
// items for a read-only file), and the holding area of copied records, which lasts as long as the
// program. Made once by RegisterTeacherOptions.
class TeacherFrame : public QObject {
public:
    TeacherFrame(ScreenHost& host, const TeacherServices& services);
    ~TeacherFrame() override;

    ScreenHost& host() { return host_; }
    TeacherContext& context() { return context_; }
    HoldingArea& holding() { return holding_; }
    const TeacherServices& services() const { return services_; }

    // "Teacher &Options": the gateway.
    void enter();
    // A Teacher Options menu item.
    void openItem(MenuItemId item);
    // The records screen of a section of the Teacher Options file.
    void openRecords(RecordsSection section);

    // Goes on from a screen as its model's step says.
    void follow(TeacherPage* from, TeacherStep step);
    // A screen closed by its window button: step says where to.
    void closedByWindow(TeacherStep step);

    // The screen shown now, or null.
    TeacherPage* current() const { return current_; }

private:
    void open(TeacherScreen screen, TeacherPage* from, bool masterNowBlank = false);
    void show(TeacherPage* page, TeacherPage* from);
    void closePage(TeacherPage* page);
    void nothingOpen();
    void replay(TeacherPage* from, TeacherScreen screen);

    ScreenHost& host_;
    TeacherServices services_;
    std::unique_ptr<PasswordHasher> ownHasher_;
    RecordsAccess access_;
    TeacherContext context_;
    HoldingArea holding_;
    QPointer<TeacherPage> current_;
    std::optional<RecordsSection> recordsSection_;
};

}  // namespace quorvane
