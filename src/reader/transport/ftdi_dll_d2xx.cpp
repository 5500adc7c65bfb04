/*
 * Passes the D2XX calls on to FTDI's own driver, a DLL loaded when first needed rather than
 * linked, so the program starts without it. FT_Open and the questions about the driver load it
 * through loadedLibrary(); the handles the driver gives are listed in open_. The other calls go
 * through libraryFor(), which lets only a listed handle reach the driver. mutex_ guards the
 * library pointer, the handle list and the error texts.
 */
#include "reader/transport/ftdi_dll_d2xx.h"

#include <windows.h>

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>

#include "os/windows_error.h"

namespace {
// The driver's calls as FTDI documents them; WINAPI (__stdcall, the one convention on x64).
using FtOpen = FT_STATUS(WINAPI*)(int deviceNumber, FT_HANDLE* handle);
using FtClose = FT_STATUS(WINAPI*)(FT_HANDLE handle);
using FtSetTimeouts = FT_STATUS(WINAPI*)(FT_HANDLE handle, DWORD readTimeout, DWORD writeTimeout);
using FtSetDataCharacteristics = FT_STATUS(WINAPI*)(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                                    UCHAR parity);
using FtSetBaudRate = FT_STATUS(WINAPI*)(FT_HANDLE handle, DWORD baudRate);
using FtSetLatencyTimer = FT_STATUS(WINAPI*)(FT_HANDLE handle, UCHAR timer);
using FtSetChars = FT_STATUS(WINAPI*)(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                                      UCHAR errorEnabled);
using FtWrite = FT_STATUS(WINAPI*)(FT_HANDLE handle, LPVOID buffer, DWORD length, LPDWORD written);
using FtRead = FT_STATUS(WINAPI*)(FT_HANDLE handle, LPVOID buffer, DWORD length, LPDWORD returned);
using FtCreateDeviceInfoList = FT_STATUS(WINAPI*)(LPDWORD devices);

// The translation context of the driver's texts.
struct FtdiDriver {
  Q_DECLARE_TR_FUNCTIONS(FtdiDllD2xx)
};
}  // namespace

// The loaded DLL and the addresses of its functions. load() gives out only a complete one, so
// callers use the pointers without a null check.
struct FtdiDllD2xx::Library {
  HMODULE module = nullptr;
  FtOpen open = nullptr;
  FtClose close = nullptr;
  FtSetTimeouts setTimeouts = nullptr;
  FtSetDataCharacteristics setDataCharacteristics = nullptr;
  FtSetBaudRate setBaudRate = nullptr;
  FtSetLatencyTimer setLatencyTimer = nullptr;
  FtSetChars setChars = nullptr;
  FtWrite write = nullptr;
  FtRead read = nullptr;
  FtCreateDeviceInfoList createDeviceInfoList = nullptr;

  // Also runs when load() gives up on a driver that lacks a function, so the DLL is not left
  // loaded.
  ~Library() { FreeLibrary(module); }

  // The driver from the system folder with every call, or nullptr and *problem.
  static std::unique_ptr<Library> load(QString* problem) {
    // Only the system folder is searched: a ftd2xx.dll beside the program or in the current folder
    // is not taken.
    const HMODULE module = LoadLibraryExW(L"ftd2xx.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) {
      // Read at once, before another call can change it.
      const DWORD error = GetLastError();
      *problem = error == ERROR_MOD_NOT_FOUND || error == ERROR_FILE_NOT_FOUND
                     ? FtdiDriver::tr("FTDI's D2XX driver (ftd2xx.dll) is not installed")
                     : FtdiDriver::tr("FTDI's D2XX driver (ftd2xx.dll) could not be loaded: %1")
                           .arg(windowsErrorText(error));
      return nullptr;
    }
    auto library = std::make_unique<Library>();
    library->module = module;
    const char* missing = nullptr;
    // Looks up one function and stores it in the member given, cast to that member's own type. The
    // lookups go on after a failure, but only the first missing name is kept: without FT_SetChars
    // and FT_Read, the problem names FT_SetChars.
    const auto resolve = [&](auto& function, const char* name) {
      const FARPROC found = GetProcAddress(module, name);
      if (!found && !missing) missing = name;
      // Through the generic function pointer type, which converts to any other without a warning.
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(reinterpret_cast<void (*)()>(found));
    };
    resolve(library->open, "FT_Open");
    resolve(library->close, "FT_Close");
    resolve(library->setTimeouts, "FT_SetTimeouts");
    resolve(library->setDataCharacteristics, "FT_SetDataCharacteristics");
    resolve(library->setBaudRate, "FT_SetBaudRate");
    resolve(library->setLatencyTimer, "FT_SetLatencyTimer");
    resolve(library->setChars, "FT_SetChars");
    resolve(library->write, "FT_Write");
    resolve(library->read, "FT_Read");
    resolve(library->createDeviceInfoList, "FT_CreateDeviceInfoList");
    if (missing) {
      *problem = FtdiDriver::tr("FTDI's D2XX driver (ftd2xx.dll) has no %1: it is too old")
                     .arg(QLatin1String(missing));
      return nullptr;
    }
    return library;
  }
};

FtdiDllD2xx::FtdiDllD2xx() = default;

// Closes the handles still open while the DLL is loaded; library_ is destroyed after this body,
// and that unloads it.
FtdiDllD2xx::~FtdiDllD2xx() {
  if (library_)
    for (const FT_HANDLE handle : open_) library_->close(handle);
}

// Call with mutex_ held. A failed load is not remembered as final: the next call tries again, so a
// driver installed meanwhile can be found. Once loaded, the library stays until this object is
// destroyed.
const FtdiDllD2xx::Library* FtdiDllD2xx::loadedLibrary() {
  if (!library_) {
    library_ = Library::load(&problem_);
    if (library_) problem_.clear();
  }
  return library_.get();
}

// The library for an open handle, or nullptr for 0, a closed handle or one that is not ours. It
// takes mutex_ itself and lets it go on return, so the driver call that follows runs without the
// lock and a long read does not hold up the other methods.
const FtdiDllD2xx::Library* FtdiDllD2xx::libraryFor(FT_HANDLE handle) {
  const std::lock_guard lock(mutex_);
  if (!handle || std::find(open_.begin(), open_.end(), handle) == open_.end()) return nullptr;
  return library_.get();
}

QString FtdiDllD2xx::driverPath() {
  const std::lock_guard lock(mutex_);
  const Library* library = loadedLibrary();
  if (!library) return {};
  wchar_t path[MAX_PATH] = {};
  // The length returned is passed on, so the conversion does not search for the end of the text.
  const DWORD length = GetModuleFileNameW(library->module, path, MAX_PATH);
  return QString::fromWCharArray(path, int(length));
}

QString FtdiDllD2xx::driverProblem() {
  const std::lock_guard lock(mutex_);
  // The text is copied while the lock is held. Asking can itself load the driver, and then the
  // answer is empty.
  return loadedLibrary() ? QString() : problem_;
}

QString FtdiDllD2xx::driverFix() {
  return FtdiDriver::tr("install FTDI's D2XX driver (CDM) from ftdichip.com and plug the reader in again");
}

DWORD FtdiDllD2xx::deviceCount() {
  const std::lock_guard lock(mutex_);
  const Library* library = loadedLibrary();
  DWORD devices = 0;
  // No driver, a failed count and no devices all give 0; driverProblem() tells the first apart.
  if (!library || library->createDeviceInfoList(&devices) != FT_OK) return 0;
  return devices;
}

QString FtdiDllD2xx::deviceName(int index) {
  // Not translated: a record (the journal's reader) names the device by it.
  return QStringLiteral("FTDI device %1").arg(index);
}

QString FtdiDllD2xx::lastOpenedPort() const {
  const std::lock_guard lock(mutex_);
  // Index 0 is a real device, so a negative number stands for none.
  return lastOpened_ < 0 ? QString() : deviceName(lastOpened_);
}

FT_STATUS FtdiDllD2xx::FT_Open(int deviceNumber, FT_HANDLE* handle) {
  if (!handle) return FT_INVALID_PARAMETER;
  *handle = nullptr;
  const std::lock_guard lock(mutex_);
  // Cleared first, so that a reason from an earlier attempt does not outlive it.
  openError_.clear();
  const Library* library = loadedLibrary();
  if (!library) {
    // To the caller a missing driver looks like a missing device; the text, made of the problem
    // and its fix, tells them apart.
    openError_ = (problem_ + QStringLiteral(": ") + driverFix()).toStdString();
    return FT_DEVICE_NOT_FOUND;
  }
  FT_HANDLE opened = nullptr;
  const FT_STATUS status = library->open(deviceNumber, &opened);
  // FT_OK with a null handle counts as a failure, because null is no valid handle in the other
  // calls.
  if (status == FT_OK && opened) {
    open_.push_back(opened);
    *handle = opened;
    lastOpened_ = deviceNumber;
    return FT_OK;
  }
  // No device there is no reader; one that would not open says why, as far as the driver tells.
  if (status == FT_DEVICE_NOT_OPENED)
    openError_ =
        FtdiDriver::tr("FTDI's driver could not open it (another program may have it open)").toStdString();
  else if (status != FT_DEVICE_NOT_FOUND)
    openError_ = FtdiDriver::tr("FTDI's driver could not open it (status %1)").arg(status).toStdString();
  // FT_OK gets here only with a null handle and must not be returned as success; other statuses go
  // back as the driver gave them.
  return status == FT_OK ? FT_DEVICE_NOT_OPENED : status;
}

std::string FtdiDllD2xx::openError() {
  const std::lock_guard lock(mutex_);
  return openError_;
}

FT_STATUS FtdiDllD2xx::FT_SetTimeouts(FT_HANDLE handle, DWORD readTimeoutMs, DWORD writeTimeoutMs) {
  // The handle is checked here and never reaches the driver if unknown; the setters below work the
  // same way.
  const Library* library = libraryFor(handle);
  return library ? library->setTimeouts(handle, readTimeoutMs, writeTimeoutMs) : FT_INVALID_HANDLE;
}

FT_STATUS FtdiDllD2xx::FT_SetDataCharacteristics(FT_HANDLE handle, UCHAR wordLength, UCHAR stopBits,
                                                 UCHAR parity) {
  const Library* library = libraryFor(handle);
  return library ? library->setDataCharacteristics(handle, wordLength, stopBits, parity) : FT_INVALID_HANDLE;
}

FT_STATUS FtdiDllD2xx::FT_SetBaudRate(FT_HANDLE handle, DWORD baudRate) {
  const Library* library = libraryFor(handle);
  return library ? library->setBaudRate(handle, baudRate) : FT_INVALID_HANDLE;
}

FT_STATUS FtdiDllD2xx::FT_SetLatencyTimer(FT_HANDLE handle, UCHAR timerMs) {
  const Library* library = libraryFor(handle);
  return library ? library->setLatencyTimer(handle, timerMs) : FT_INVALID_HANDLE;
}

FT_STATUS FtdiDllD2xx::FT_SetChars(FT_HANDLE handle, UCHAR eventChar, UCHAR eventEnabled, UCHAR errorChar,
                                   UCHAR errorEnabled) {
  const Library* library = libraryFor(handle);
  return library ? library->setChars(handle, eventChar, eventEnabled, errorChar, errorEnabled)
                 : FT_INVALID_HANDLE;
}

FT_STATUS FtdiDllD2xx::FT_Write(FT_HANDLE handle, const void* buffer, DWORD length, DWORD* written) {
  if (written) *written = 0;
  const Library* library = libraryFor(handle);
  if (!library) return FT_INVALID_HANDLE;
  if (!written || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  // The driver only reads the buffer, though its type does not say so.
  const FT_STATUS status = library->write(handle, const_cast<void*>(buffer), length, written);
  // The driver may have stored a count before it failed; callers are promised 0 on error.
  if (status != FT_OK) *written = 0;
  return status;
}

FT_STATUS FtdiDllD2xx::FT_Read(FT_HANDLE handle, void* buffer, DWORD length, DWORD* returned) {
  if (returned) *returned = 0;
  const Library* library = libraryFor(handle);
  if (!library) return FT_INVALID_HANDLE;
  if (!returned || (!buffer && length > 0)) return FT_INVALID_PARAMETER;
  const FT_STATUS status = library->read(handle, buffer, length, returned);
  // On error the count is 0, whatever the driver stored.
  if (status != FT_OK) *returned = 0;
  // Never more than was asked, whatever the driver says.
  *returned = std::min(*returned, length);
  return status;
}

FT_STATUS FtdiDllD2xx::FT_Close(FT_HANDLE handle) {
  const std::lock_guard lock(mutex_);
  const auto it = std::find(open_.begin(), open_.end(), handle);
  // A handle found in open_ means the library is loaded, so library_ can be used below without a
  // check.
  if (!handle || it == open_.end()) return FT_INVALID_HANDLE;
  // Taken off the list before the driver is called: even if the driver's close fails, the handle
  // is no longer accepted, and the destructor does not close it again.
  open_.erase(it);
  return library_->close(handle);
}
