#pragma once
// What the system says of a path: whether a file is there, what kind, how large, when last changed, and
// which file it is (device and inode; on Windows the volume's serial number and the file's index), with
// the system's reason when it cannot say; and whether the system takes a name for a file.

#include <QString>
#include <cstdint>

struct FileStatus {
  enum class Kind { Missing, Regular, Other, Unknown };  // Unknown: the system refused to say (reason)
  Kind kind = Kind::Unknown;
  QString reason;  // the system's words for Unknown: "Permission denied", "File name too long" ... (in
                   // English on Windows)
  std::int64_t size = 0;
  std::uint64_t device = 0, inode = 0;
  std::int64_t modifiedNs = 0;

  // The same file, unchanged: the same file on disk with the same size and modification time.
  bool sameContentStamp(const FileStatus& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs;
  }
};

// The status of `path`. Only a path whose file does not exist is Missing; any other failure is Unknown.
FileStatus fileStatus(const QString& path);

// True when a and b name the same file: the same device and inode when both exist, otherwise the same
// absolute path once the folder's symbolic links and ".." are resolved.
bool sameFile(const QString& a, const QString& b);

// Why this system does not take `name` (the last part of a path) as a file's name, or an empty string
// when it does: on Windows what windowsFileNameRefusal says; Linux takes every name a file dialog gives.
QString fileNameRefusal(const QString& name);
