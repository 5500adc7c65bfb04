#pragma once
// Reading the courses out of a course file in IOF XML, as course-setting programs export them: version
// 3.0 (CourseData in the 3.0 namespace) and version 2.0.3 (CourseData without a namespace, with its
// IOFdata.dtd DOCTYPE line). Qt's XML stream reader only.
//
// A course gives one ImportedCourse; a 2.0.3 course gives one per variation (a relay's forkings), named
// "course variation" when it has more than one. The classes come from the 3.0 class assignments that
// name the course (by its name and/or its family), or from the classes a 2.0.3 course lists. A unit's
// code is the punching unit's code where the file gives one (3.0 PunchingUnitId, 2.0.3
// PunchingUnit/UnitCode), else the control's code; a control with several punching units, and a 3.0
// course control that offers several controls, list every code. Crossing points and the ends of marked
// routes are not punched and not listed. Lengths and climbs given in km or ft are turned into metres.

#include <QByteArray>
#include <QString>
#include <vector>

#include "event/course_data.h"
#include "os/phrase.h"

// The largest course file read: a larger one is refused before it is read.
inline constexpr qint64 CourseFileMaxBytes = 20 * 1024 * 1024;

struct CourseImport {
  std::vector<ImportedCourse> courses;  // in the file's order; none when refused
  Phrase refusal;                       // why the file was refused, naming it; empty when it was read

  bool refused() const { return !refusal.isEmpty(); }
};

// The courses of the file at `path`. Refused (nothing imported) when it does not exist or cannot be
// read, is not a regular file (a folder, a device, a named pipe: opening it never waits) or is larger
// than CourseFileMaxBytes, is not well-formed, is not CourseData, has a DTD that declares entities
// (never expanded) or refers to one, has a course with more than CourseMaxControls controls, or has a
// control without a code.
CourseImport importCourses(const QString& path);

// The same for the file's bytes; `fileName` is what the refusal names.
CourseImport parseCourseData(const QByteArray& bytes, const QString& fileName);
