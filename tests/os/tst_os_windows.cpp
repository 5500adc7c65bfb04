// The Windows side of the OS services, run on Windows (or Wine): the device notifications' window, a
// file's status and identity by its UTF-16 name, Notepad from the system folder, Qt's translations
// beside the program, the beep.

#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "os/computer_beep.h"
#include "os/device_changes.h"
#include "os/file_status.h"
#include "os/language.h"
#include "os/text_editor.h"

namespace {
// The class of the device notifications' message-only window.
constexpr wchar_t DeviceWindowClass[] = L"ZyqRumbelDeviceChanges";

HWND deviceWindow() {
  return FindWindowExW(HWND_MESSAGE, nullptr, DeviceWindowClass, nullptr);
}

// What the system sends when a device interface comes or goes.
void sendDeviceEvent(WPARAM event) {
  DEV_BROADCAST_DEVICEINTERFACE_W broadcast{};
  broadcast.dbcc_size = sizeof(broadcast);
  broadcast.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  SendMessageW(deviceWindow(), WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&broadcast));
}

bool putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

std::wstring wide(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

// Wine runs the tests here; it words some reasons its own way.
bool underWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
}  // namespace

class TestOsWindows : public QObject {
  Q_OBJECT

 private slots:
  // A device's arrival and removal are told once the messages waiting are handled, several
  // notifications as one change; other device messages are not; the window goes with the watch.
  void deviceNotifications() {
    int changes = 0;
    std::unique_ptr<DeviceChanges> watch = watchDeviceChanges([&changes] { ++changes; });
    QVERIFY(watch);
    QVERIFY(deviceWindow());
    sendDeviceEvent(DBT_DEVICEARRIVAL);
    sendDeviceEvent(DBT_DEVICEARRIVAL);
    QCOMPARE(changes, 0);
    QTRY_COMPARE(changes, 1);
    sendDeviceEvent(DBT_DEVNODES_CHANGED);
    sendDeviceEvent(DBT_DEVICEQUERYREMOVE);
    QCoreApplication::processEvents();
    QCOMPARE(changes, 1);
    sendDeviceEvent(DBT_DEVICEREMOVECOMPLETE);
    QTRY_COMPARE(changes, 2);
    watch.reset();
    QVERIFY(!deviceWindow());
    // A second watch after the first is gone makes its window again (its class is still registered).
    watch = watchDeviceChanges([&changes] { ++changes; });
    QVERIFY(watch);
    sendDeviceEvent(DBT_DEVICEREMOVECOMPLETE);
    QTRY_COMPARE(changes, 3);
  }

  // A file by a name beyond ASCII: its kind, size and identity (volume and file index, never 0, as
  // st_ino would be); a second name of the same file (a hard link) is the same file, another file is not.
  void fileStatusByWideName() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("журнал ü.csv"));
    QVERIFY(putFile(path, "12345"));
    const FileStatus status = fileStatus(path);
    QCOMPARE(int(status.kind), int(FileStatus::Kind::Regular));
    QCOMPARE(status.size, std::int64_t(5));
    QVERIFY(status.inode != 0);
    QVERIFY(status.modifiedNs > std::int64_t(1'600'000'000) * 1'000'000'000);  // after 2020

    const QString link = dir.filePath(QString::fromUtf8("ссылка.csv"));
    QVERIFY(CreateHardLinkW(wide(link).c_str(), wide(path).c_str(), nullptr));
    QVERIFY(sameFile(path, link));
    QVERIFY(fileStatus(link).sameContentStamp(status));
    const QString other = dir.filePath("other.csv");
    QVERIFY(putFile(other, "12345"));
    QVERIFY(!sameFile(path, other));
    QVERIFY(fileStatus(other).inode != status.inode);

    QCOMPARE(int(fileStatus(dir.path()).kind), int(FileStatus::Kind::Other));
    const FileStatus missing = fileStatus(dir.filePath(QString::fromUtf8("нет/файла")));
    QCOMPARE(int(missing.kind), int(FileStatus::Kind::Missing));
    QCOMPARE(missing.reason,
             QString(underWine() ? "Path not found" : "The system cannot find the path specified"));
  }

  void notepadFromTheSystemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    QVERIFY(length > 0);
    QCOMPARE(textEditorProgram(), QString::fromWCharArray(folder, int(length)) + "\\notepad.exe");
    QCOMPARE(textEditorArguments("C:/Users/x/list 1.txt"), QStringList{"C:\\Users\\x\\list 1.txt"});
  }

  void qtTranslationsBesideTheProgramFirst() {
    QCOMPARE(qtTranslationFolders().value(0), QCoreApplication::applicationDirPath() + "/translations");
  }

  // MessageBeep falls back by itself: the bell is never asked for.
  void beepIsTheSystemsSound() {
    int bells = 0;
    {
      ComputerBeep beep;
      beep.play([&bells] { ++bells; });
    }
    QCOMPARE(bells, 0);
  }
};

QTEST_GUILESS_MAIN(TestOsWindows)
#include "tst_os_windows.moc"
