/*
 * Turns course data XML of the 3.0 or 2.0.3 format into ImportedCourse rows, or into one refusal
 * that names the file and the reason. The file is opened and read whole within a size limit, then
 * its DTD and root element are tested before the format is chosen. Both formats are read in two
 * stages: the element readers first collect courses with their controls' names beside a table of
 * control definitions, and finish() then looks the names up. A definition may therefore stand
 * after the course that uses it. The first refusal ends the reading, and no course of a refused
 * file is returned.
 */
#include "event/course_import.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

#include "journal/regular_file.h"

namespace {
// Only compared with the root element's namespace, character for character.
const QString Iof3Namespace = QStringLiteral("http://www.orienteering.org/datastandard/3.0");
const QString CodeSeparator = QStringLiteral(", ");
constexpr double MetresPerKilometre = 1000.0;
constexpr double MetresPerFoot = 0.3048;
// Larger values are no course's length: they are shown as the file writes them.
constexpr double LargestMetres = 1e9;

// Both texts are filled with the two-argument arg, which replaces in one pass, so a file name that
// contains "%2" is not taken for the place of the reason.
Phrase refusalOf(const QString& fileName, const Phrase& why) {
  const Phrase whole = phrase("CourseImport", "Courses not imported from %1: %2");
  return {whole.english.arg(QDir::toNativeSeparators(fileName), why.english),
          whole.shown.arg(QDir::toNativeSeparators(fileName), why.shown)};
}

CourseImport refused(const QString& fileName, const Phrase& why) {
  return {{}, refusalOf(fileName, why)};
}

// A length or climb in whole metres; a value that is no number is kept as written.
QString metres(const QString& text, const QString& unit) {
  // "4.5" with "km" gives "4500", and "100" with "ft" gives 30.48, so "30". The text "inf"
  // converts to a double, hence the isfinite test, and the upper bound keeps llround within its
  // range. An empty text is no number and stays empty.
  bool number = false;
  const double value = text.toDouble(&number);
  // The unit is matched exactly; an absent or different one counts as metres.
  const double factor = unit == QLatin1String("km")   ? MetresPerKilometre
                        : unit == QLatin1String("ft") ? MetresPerFoot
                                                      : 1.0;
  if (!number || !std::isfinite(value * factor) || std::abs(value * factor) > LargestMetres) return text;
  return QString::number(std::llround(value * factor));
}

// Undeclared entities: none is ever resolved, and a file that uses one is refused.
class EntityWatch : public QXmlStreamEntityResolver {
 public:
  QString resolveUndeclaredEntity(const QString&) override {
    // The flag lets read() name the entity as the reason instead of passing on the parser's own
    // message.
    used = true;
    return {};
  }
  bool used = false;
};

// What a 3.0 course control, or a 2.0.3 one, names: its controls' codes and, in 3.0, its type.
struct CourseControlRef {
  QString type;          // 3.0: Start, Finish, Control, CrossingPoint, EndOfMarkedRoute; empty: the control's
  QStringList controls;  // the controls it names (3.0: one or several)
  QStringList unitCodes;  // 2.0.3: the punching units of a control given in place
};

// A course as read, before its codes are looked up.
struct CourseRead {
  // Its controls, start and finish stay empty until finish() fills them from the fields below.
  ImportedCourse course;
  QString family;  // 3.0's course family
  std::vector<CourseControlRef> controls;
  QString startCode, finishCode;  // 2.0.3
  QStringList finishUnits;        // 2.0.3: a finish point given in place
};

// A 3.0 control: its type and the codes of its punching units.
struct ControlDefinition {
  QString type;
  QStringList unitCodes;
};

struct ClassAssignment {
  QString className;
  // Optional, so that an element that is absent (no condition) differs from one that is present
  // but empty, which matches only a course whose name or family is empty.
  std::optional<QString> courseName, courseFamily;
};

// Good for one read(), since the stream is consumed. The element readers share a rule: each is
// called with xml_ on the start of its element and returns with it on that element's end. A child
// that is neither read nor skipped would have its own children taken for those of its parent.
class CourseDataReader {
 public:
  // The stream keeps a plain pointer to entities_ and does not own it, so both live in this
  // object.
  explicit CourseDataReader(const QByteArray& bytes) : xml_(bytes) { xml_.setEntityResolver(&entities_); }

  // The courses, or why the file is refused.
  std::optional<Phrase> read(std::vector<ImportedCourse>* courses);

 private:
  // The next child element of the current one; false at its end, on an error or once refused.
  bool child() { return !refusal_ && xml_.readNextStartElement(); }
  // The namespace must match too, so a foreign element that shares a local name, such as "Control"
  // in an extension, is skipped.
  bool is(const char* name) const {
    return xml_.name() == QLatin1String(name) && xml_.namespaceUri() == namespace_;
  }
  // Moves to the element's end, so attributes must be fetched before the call, and
  // skipCurrentElement must not follow it.
  QString text() { return xml_.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); }
  void refuse(const Phrase& why) {
    // The first reason is kept. From then on child() returns false, which ends the nested loops
    // one after the other.
    if (!refusal_) refusal_ = why;
  }
  Phrase notWellFormed() const {
    return phrase("CourseImport", "it is not well-formed XML (line %1: %2)")
        .arg(QString::number(xml_.lineNumber()), xml_.errorString());
  }

  void readIof3(std::vector<ImportedCourse>* courses);
  void readRace(std::vector<ImportedCourse>* courses, int* position);
  ControlDefinition readControl3(QString* id);
  CourseRead readCourse3(int position);
  ClassAssignment readAssignment();

  void readIof2(std::vector<ImportedCourse>* courses);
  QString readPoint2(const char* codeElement, QStringList* unitCodes);
  void readCourse2(int position, std::vector<CourseRead>* variations);
  CourseRead readVariation2();

  // The course with its codes, or nothing once refused.
  void finish(CourseRead read, const QHash<QString, ControlDefinition>& definitions,
              std::vector<ImportedCourse>* courses);

  QXmlStreamReader xml_;
  EntityWatch entities_;
  QString namespace_;
  std::optional<Phrase> refusal_;
};

std::optional<Phrase> CourseDataReader::read(std::vector<ImportedCourse>* courses) {
  // Stops on the root element. The DTD's text is searched as well because entityDeclarations()
  // lists only unparsed external entities, not ones such as <!ENTITY a "text">.
  while (!xml_.atEnd() && xml_.readNext() != QXmlStreamReader::StartElement) {
    // Entities are refused before anything after the DTD is read, so that none is ever expanded.
    if (xml_.tokenType() == QXmlStreamReader::DTD &&
        (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(QLatin1String("<!ENTITY"))))
      return phrase("CourseImport", "its DTD declares entities, which are never read");
  }
  // An empty file, or one with no element at all, ends here with the parser's premature end error.
  if (xml_.hasError()) return notWellFormed();
  if (xml_.name() != QLatin1String("CourseData") ||
      (!xml_.namespaceUri().isEmpty() && xml_.namespaceUri() != Iof3Namespace))
    return phrase("CourseImport", "it is not course data (its first element is %1, not CourseData)")
        .arg(xml_.qualifiedName().toString());
  // Must be set before either format is read, because is() compares with it. It is empty for a
  // file without a namespace.
  namespace_ = xml_.namespaceUri().toString();
  // A file without the namespace is still read as 3.0 when its iofVersion begins with 3; otherwise
  // it is read as 2.0.3.
  if (namespace_ == Iof3Namespace ||
      xml_.attributes().value(QLatin1String("iofVersion")).startsWith(QLatin1Char('3')))
    readIof3(courses);
  else
    readIof2(courses);
  while (!refusal_ && !xml_.atEnd()) xml_.readNext();
  // The loop above has run to the end of the document, so damage after the last course refuses the
  // file too. The entity is tested before the parser's error because an unresolved one can leave
  // both.
  if (entities_.used) return phrase("CourseImport", "it refers to an entity, which is never read");
  if (refusal_) return refusal_;
  if (xml_.hasError()) return notWellFormed();
  return std::nullopt;
}

void CourseDataReader::readIof3(std::vector<ImportedCourse>* courses) {
  // Runs on across races: after a race with two courses, the next race's first course without an
  // id gets number 3.
  int position = 0;
  while (child()) {
    if (is("RaceCourseData"))
      readRace(courses, &position);
    else
      xml_.skipCurrentElement();
  }
}

void CourseDataReader::readRace(std::vector<ImportedCourse>* courses, int* position) {
  // Local to the race, so the same control id in another race keeps its own type and units.
  QHash<QString, ControlDefinition> definitions;
  std::vector<CourseRead> read;
  std::vector<ClassAssignment> assignments;
  while (child()) {
    if (is("Control")) {
      QString id;
      // Must come before the insert, since it fills in id. A repeated id replaces the earlier
      // definition.
      const ControlDefinition definition = readControl3(&id);
      definitions.insert(id, definition);
    } else if (is("Course")) {
      read.push_back(readCourse3(++*position));
    } else if (is("ClassCourseAssignment")) {
      assignments.push_back(readAssignment());
    } else {
      xml_.skipCurrentElement();
    }
  }
  // Runs once the race is read whole, so assignments and controls may stand before or after their
  // courses.
  for (CourseRead& course : read) {
    QStringList classes;
    for (const ClassAssignment& assignment : assignments) {
      // A part the assignment leaves out matches by value_or: one with only the family "Men" gives
      // its class to each course of that family, while one with a name and a family needs both to
      // match. One with neither applies to no course. A class assigned twice is listed once.
      const bool named = assignment.courseName || assignment.courseFamily;
      if (named && assignment.courseName.value_or(course.course.name) == course.course.name &&
          assignment.courseFamily.value_or(course.family) == course.family &&
          !classes.contains(assignment.className))
        classes << assignment.className;
    }
    course.course.classes = classes.join(CodeSeparator);
    // The classes must be in place by now, because the course is moved away here.
    finish(std::move(course), definitions, courses);
  }
}

ControlDefinition CourseDataReader::readControl3(QString* id) {
  ControlDefinition definition;
  // Read before child() moves the stream off this element, where its attributes would be gone.
  definition.type = xml_.attributes().value(QLatin1String("type")).toString();
  while (child()) {
    if (is("Id"))
      *id = text();
    else if (is("PunchingUnitId"))
      definition.unitCodes << text();
    else
      xml_.skipCurrentElement();
  }
  return definition;
}

CourseRead CourseDataReader::readCourse3(int position) {
  CourseRead read;
  ImportedCourse& course = read.course;
  course.number = QString::number(position);
  while (child()) {
    if (is("Id")) {
      // An empty id leaves the course's position as its number.
      if (const QString id = text(); !id.isEmpty()) course.number = id;
    } else if (is("Name")) {
      course.name = text();
    } else if (is("CourseFamily")) {
      read.family = text();
    } else if (is("Length")) {
      // No unit is passed, so the figure is taken as metres.
      course.length = metres(text(), {});
    } else if (is("Climb")) {
      course.climb = metres(text(), {});
    } else if (is("CourseControl")) {
      // One course control may name several controls; they are kept together, in file order, under
      // the one type.
      CourseControlRef control;
      control.type = xml_.attributes().value(QLatin1String("type")).toString();
      while (child()) {
        if (is("Control"))
          control.controls << text();
        else
          xml_.skipCurrentElement();
      }
      read.controls.push_back(control);
    } else {
      xml_.skipCurrentElement();
    }
  }
  return read;
}

ClassAssignment CourseDataReader::readAssignment() {
  ClassAssignment assignment;
  while (child()) {
    if (is("ClassName"))
      assignment.className = text();
    else if (is("CourseName"))
      assignment.courseName = text();
    else if (is("CourseFamily"))
      assignment.courseFamily = text();
    else
      xml_.skipCurrentElement();
  }
  return assignment;
}

void CourseDataReader::readIof2(std::vector<ImportedCourse>* courses) {
  QHash<QString, ControlDefinition> definitions;
  std::vector<CourseRead> read;
  int position = 0;
  while (child()) {
    if (is("Control") || is("FinishPoint")) {
      ControlDefinition definition;
      // Controls and finish points share one table, so a finish code finds its punching units the
      // same way. Their type stays empty, which finish() reads as an ordinary control.
      const QString code =
          readPoint2(is("Control") ? "ControlCode" : "FinishPointCode", &definition.unitCodes);
      definitions.insert(code, definition);
    } else if (is("Course")) {
      readCourse2(++position, &read);
    } else {
      xml_.skipCurrentElement();
    }
  }
  for (CourseRead& course : read) finish(std::move(course), definitions, courses);
}

QString CourseDataReader::readPoint2(const char* codeElement, QStringList* unitCodes) {
  QString code;
  while (child()) {
    if (is(codeElement)) {
      code = text();
    } else if (is("PunchingUnit")) {
      while (child()) {
        if (is("UnitCode"))
          *unitCodes << text();
        else
          xml_.skipCurrentElement();
      }
    } else {
      xml_.skipCurrentElement();
    }
  }
  return code;
}

// Appends one row for each variation. Classes and id may follow the variations in the file, so
// these wait in a local list.
void CourseDataReader::readCourse2(int position, std::vector<CourseRead>* variations) {
  ImportedCourse course;
  course.number = QString::number(position);
  QStringList classes;
  std::vector<CourseRead> read;
  while (child()) {
    if (is("CourseName")) {
      course.name = text();
    } else if (is("CourseId")) {
      if (const QString id = text(); !id.isEmpty()) course.number = id;
    } else if (is("ClassShortName") || is("ClassId")) {
      if (const QString name = text(); !classes.contains(name)) classes << name;
    } else if (is("CourseVariation")) {
      read.push_back(readVariation2());
    } else {
      xml_.skipCurrentElement();
    }
  }
  // A course without variations still has its row; each row takes the course's name, number and classes
  // once the course is read whole.
  if (read.empty()) read.emplace_back();
  for (CourseRead& variation : read) {
    // Copied first, because row refers to the same course and its name is overwritten next. Course
    // "H21" with variations "A" and "B" gives "H21 A" and "H21 B"; with a single variation it
    // stays "H21".
    const QString variationName = variation.course.name;
    ImportedCourse& row = variation.course;
    row.name = read.size() > 1 ? course.name + QLatin1Char(' ') + variationName : course.name;
    row.number = course.number;
    row.classes = classes.join(CodeSeparator);
    variations->push_back(std::move(variation));
  }
}

CourseRead CourseDataReader::readVariation2() {
  CourseRead read;
  QString id, name;
  while (child()) {
    if (is("CourseVariationId")) {
      id = text();
    } else if (is("Name")) {
      name = text();
    } else if (is("CourseLength") || is("CourseClimb")) {
      // The target and the unit are both taken from the current element, so they must be settled
      // before text() moves past it.
      QString& target = is("CourseLength") ? read.course.length : read.course.climb;
      const QString unit = xml_.attributes().value(QLatin1String("unit")).toString();
      target = metres(text(), unit);
    } else if (is("StartPointCode")) {
      read.startCode = text();
    } else if (is("StartPoint")) {
      // A start point's punching units are read only to get past them: the row shows the start's
      // own code.
      QStringList none;
      read.startCode = readPoint2("StartPointCode", &none);
    } else if (is("CourseControl")) {
      CourseControlRef control;
      while (child()) {
        if (is("ControlCode"))
          control.controls << text();
        else if (is("Control"))
          control.controls << readPoint2("ControlCode", &control.unitCodes);
        else
          xml_.skipCurrentElement();
      }
      read.controls.push_back(control);
    } else if (is("FinishPointCode")) {
      read.finishCode = text();
    } else if (is("FinishPoint")) {
      read.finishCode = readPoint2("FinishPointCode", &read.finishUnits);
    } else {
      xml_.skipCurrentElement();
    }
  }
  // The variation's name for the row: its own name, else its id.
  read.course.name = name.isEmpty() ? id : name;
  return read;
}

// Looks up the names of one course and appends its row. A refusal returns before the append, and
// after one the calls for the remaining courses do nothing.
void CourseDataReader::finish(CourseRead read, const QHash<QString, ControlDefinition>& definitions,
                              std::vector<ImportedCourse>* courses) {
  if (refusal_) return;
  ImportedCourse& course = read.course;
  const Phrase noCode = phrase("CourseImport", "course \"%1\" has a control without a code").arg(course.name);
  // The units of a control: its punching units where the file names them, else the control itself.
  const auto unitsOf = [&definitions](const QString& control, const QStringList& given) {
    // Units given in place come first, then those of the definition, then the name itself: control
    // "31" with punching unit "131" gives "131", and without any unit gives "31". A name that has
    // no definition yields an empty one, so it too stands for itself.
    const QStringList units = given.isEmpty() ? definitions.value(control).unitCodes : given;
    return units.isEmpty() ? QStringList{control} : units;
  };
  QStringList start = read.startCode.isEmpty() ? QStringList() : QStringList{read.startCode};
  QStringList finish = read.finishCode.isEmpty() ? QStringList() : unitsOf(read.finishCode, read.finishUnits);
  for (const CourseControlRef& control : read.controls) {
    // A start or finish may lack a code, since the row can leave those empty; any other course
    // control that names nothing refuses the file.
    if (control.controls.isEmpty() && control.type != QLatin1String("Start") &&
        control.type != QLatin1String("Finish"))
      return refuse(noCode);
    for (const QString& name : control.controls) {
      // The type written on the course control wins over that of the definition, and with neither
      // it is an ordinary control, as in 2.0.3, where neither is set.
      const QString type = !control.type.isEmpty()                   ? control.type
                           : !definitions.value(name).type.isEmpty() ? definitions.value(name).type
                                                                     : QStringLiteral("Control");
      // These add nothing to the course. The skip stands before the test for an empty code, so an
      // empty name of such a type does not refuse the file.
      if (type == QLatin1String("CrossingPoint") || type == QLatin1String("EndOfMarkedRoute")) continue;
      // An empty name bypasses the lookup and stays empty, even when units were given with it. It
      // is then refused for a control and dropped further down for a start or finish.
      const QStringList units = name.isEmpty() ? QStringList{QString()} : unitsOf(name, control.unitCodes);
      if (type == QLatin1String("Start")) {
        start << units;
      } else if (type == QLatin1String("Finish")) {
        finish << units;
      } else {
        // Also catches a punching unit whose own text is empty.
        if (units.contains(QString())) return refuse(noCode);
        // One entry per unit, so a control with two units counts twice towards the limit below.
        course.controls << units;
      }
    }
  }
  // 121 entries pass, 122 refuse the file.
  if (course.controls.size() > CourseMaxControls)
    return refuse(
        phrase("CourseImport", "course \"%1\" has %2 controls, more than %3")
            .arg(course.name, QString::number(course.controls.size()), QString::number(CourseMaxControls)));
  // With the empty codes gone, a start or finish without any code joins to an empty text, which
  // the row defines as not given.
  start.removeAll(QString());
  finish.removeAll(QString());
  course.start = start.join(CodeSeparator);
  course.finish = finish.join(CodeSeparator);
  courses->push_back(std::move(course));
}
}  // namespace

CourseImport parseCourseData(const QByteArray& bytes, const QString& fileName) {
  CourseImport import;
  CourseDataReader reader(bytes);
  // Courses appended before the refusal are dropped here, because refused() builds a new result
  // with an empty list.
  if (const std::optional<Phrase> why = reader.read(&import.courses)) return refused(fileName, *why);
  return import;
}

CourseImport importCourses(const QString& path) {
  QFile file;
  QString systemReason;
  switch (openRegularFile(path, &file, &systemReason)) {
    case RegularFileOpen::Opened:
      break;
    case RegularFileOpen::Missing:
      return refused(path, phrase("CourseImport", "there is no such file"));
    case RegularFileOpen::NotRegular:
      return refused(path, phrase("CourseImport", "it is not a regular file"));
    case RegularFileOpen::Failed:
      return refused(path, phrase("CourseImport", "it cannot be read (%1)").arg(systemReason));
  }
  // The shift by 20 turns bytes into whole units of 1,048,576 bytes, rounded down.
  const Phrase tooLarge = phrase("CourseImport", "it is larger than %1 MB").arg(QString::number(CourseFileMaxBytes >> 20));
  // Tested before the read, so that a file already too large is not loaded into memory.
  if (file.size() > CourseFileMaxBytes) return refused(path, tooLarge);
  // One byte more than allowed tells a file that grew since it was opened.
  const QByteArray bytes = file.read(CourseFileMaxBytes + 1);
  // Must precede the parsing: a read that fails partway returns the bytes it got, which would
  // otherwise be reported as malformed XML.
  if (file.error() != QFileDevice::NoError)
    return refused(path, phrase("CourseImport", "it cannot be read (%1)").arg(file.errorString()));
  if (bytes.size() > CourseFileMaxBytes) return refused(path, tooLarge);
  return parseCourseData(bytes, path);
}
