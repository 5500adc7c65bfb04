<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BoardCommand</name>
    <message>
        <source>board takes --courses FILE, --journal DIR, --date YYYY-MM-DD and --reader KIND, not &quot;%1&quot;</source>
        <translation>board принимает --courses FILE, --journal DIR, --date ГГГГ-ММ-ДД и --reader KIND, а не «%1»</translation>
    </message>
    <message>
        <source>--courses needs a file name</source>
        <translation>--courses требует имя файла</translation>
    </message>
    <message>
        <source>--date takes a day as YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>--date требует день в виде ГГГГ-ММ-ДД, а не «%1»</translation>
    </message>
</context>
<context>
    <name>CardCommands</name>
    <message>
        <source>cell &quot;%1&quot; is not a card cell: 1 or 2 hexadecimal digits, 00 to 7F</source>
        <translation>«%1» — не ячейка чипа: нужны 1 или 2 шестнадцатеричные цифры, от 00 до 7F</translation>
    </message>
    <message>
        <source>options go before the command (%1)</source>
        <translation>параметры ставятся перед командой (%1)</translation>
    </message>
    <message>
        <source>the HID reader %1 was found but could not be opened%2</source>
        <translation>HID-считыватель %1 найден, но не открылся%2</translation>
    </message>
    <message>
        <source>no reader found: no HID reader, and serial port %1 could not be opened%2</source>
        <translation>считыватель не найден: HID-считывателя нет, а последовательный порт %1 не открылся%2</translation>
    </message>
    <message>
        <source>no reader found: no HID reader, and the FTDI serial port could not be opened%1</source>
        <translation>считыватель не найден: HID-считывателя нет, а последовательный порт FTDI не открылся%1</translation>
    </message>
    <message>
        <source>no reader found</source>
        <translation>считыватель не найден</translation>
    </message>
    <message>
        <source>cell %1 could not be read (no card on the reader, or no whole reply)</source>
        <translation>ячейка %1 не прочитана (на считывателе нет чипа или ответ пришёл не целиком)</translation>
    </message>
    <message>
        <source>value &quot;%1&quot; is not 1 to 8 hexadecimal digits</source>
        <translation>значение «%1» — не от 1 до 8 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>cell 00 is never written by the card operations; add --force to write it</source>
        <translation>ячейку 00 не пишет ни одна операция с чипом; чтобы записать её, добавьте --force</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>cell %1 reads back %2 after writing %3</source>
        <translation>ячейка %1 после записи %3 читается как %2</translation>
    </message>
    <message>
        <source>cell %1 could not be read (card taken away, or no whole reply)</source>
        <translation>ячейка %1 не прочитана (чип убран или ответ пришёл не целиком)</translation>
    </message>
    <message>
        <source>cell %1 read three different values (%2)</source>
        <translation>ячейка %1 прочитана с тремя разными значениями (%2)</translation>
    </message>
    <message>
        <source>expected one command: read CELL | write CELL VALUE | dump | beep | doctor | set-unit N | active-mode on|off | check | number N | format | board</source>
        <translation>нужна одна команда: read CELL | write CELL VALUE | dump | beep | doctor | set-unit N | active-mode on|off | check | number N | format | board</translation>
    </message>
</context>
<context>
    <name>CardFileLock</name>
    <message>
        <source>card file %1 is in use by another program</source>
        <translation>файл чипа %1 занят другой программой</translation>
    </message>
    <message>
        <source>card file %1 cannot be locked: its lock file %2 cannot be made</source>
        <translation>файл чипа %1 не удаётся занять: не создаётся его файл блокировки %2</translation>
    </message>
</context>
<context>
    <name>CardOperations</name>
    <message>
        <source>expected set-unit N|start|finish|clearing, active-mode on|off, check, number N [--keep-rest] or format</source>
        <translation>нужна одна из команд: set-unit N|start|finish|clearing, active-mode on|off, check, number N [--keep-rest] или format</translation>
    </message>
    <message>
        <source>unit &quot;%1&quot; is not a unit number, start, finish or clearing</source>
        <translation>«%1» — не номер станции и не start, finish или clearing</translation>
    </message>
    <message>
        <source>active-mode takes on or off, not &quot;%1&quot;</source>
        <translation>active-mode принимает on или off, а не «%1»</translation>
    </message>
    <message>
        <source>number takes a competitor number (digits) and, to keep the rest of the card, --keep-rest</source>
        <translation>number принимает номер участника (цифры) и, чтобы сохранить остальное на чипе, --keep-rest</translation>
    </message>
</context>
<context>
    <name>CardOutcome</name>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 — отклонено: %2</translation>
    </message>
    <message>
        <source>no reader could be opened</source>
        <translation>не удалось открыть считыватель</translation>
    </message>
    <message>
        <source>reply cut short at cell %1 — is the card on the reader?</source>
        <translation>прервано на ячейке %1: ответ оборвался. Положите чип и нажмите снова.</translation>
    </message>
    <message>
        <source>the reader finds no card at cell %1 — is the card on the reader?</source>
        <translation>прервано на ячейке %1: считыватель не видит чип. Положите чип и нажмите снова.</translation>
    </message>
    <message>
        <source>no answer at cell %1 — is the card on the reader?</source>
        <translation>прервано на ячейке %1: считыватель не ответил. Положите чип и нажмите снова.</translation>
    </message>
    <message>
        <source>cell %1 reads back %2, written %3</source>
        <translation>ячейка %1 читается как %2, записано %3</translation>
    </message>
    <message>
        <source>No cell rewritten</source>
        <translation>Ни одна ячейка не перезаписана</translation>
    </message>
    <message>
        <source>Cell %1 rewritten</source>
        <translation>Ячейка %1 уже перезаписана</translation>
    </message>
    <message>
        <source>Cells %1–%2 rewritten</source>
        <translation>Ячейки %1–%2 уже перезаписаны</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cell %1 read three different values</source>
        <translation>ячейка %1 прочитана с тремя разными значениями</translation>
    </message>
    <message>
        <source>the reader is still in use</source>
        <translation>считыватель ещё занят</translation>
    </message>
    <message>
        <source>%1 is still reading</source>
        <translation>«%1» ещё читает чип</translation>
    </message>
    <message>
        <source>%1 is still writing</source>
        <translation>«%1» ещё пишет на чип</translation>
    </message>
</context>
<context>
    <name>CardTool</name>
    <message>
        <source>Trace the reader&apos;s bytes to stderr.</source>
        <translation>Выводить байты обмена со считывателем в stderr.</translation>
    </message>
    <message>
        <source>Let write change cell 00, which no card operation writes.</source>
        <translation>Разрешить write менять ячейку 00, которую не пишет ни одна операция с чипом.</translation>
    </message>
    <message>
        <source>doctor takes no arguments</source>
        <translation>у doctor нет аргументов</translation>
    </message>
    <message>
        <source>Reads and writes timing card cells. Commands:
  read CELL          print the cell&apos;s value (8 hexadecimal digits)
  write CELL VALUE   write the value, read it back and compare
  dump               print all 128 cells as CC VVVVVVVV
  beep               beep the reader (or the computer)
  doctor             say which reader a press would use, or why none
                     and the fix, with the device files&apos; details;
                     opens nothing; exit 0 when a reader is usable
The window&apos;s card operations, recorded in its journal:
  set-unit N|start|finish|clearing
                     write the station setting card with this computer&apos;s
                     time + 4 s, count down to it, beep at zero
  active-mode on|off switch a unit&apos;s active mode
  check              print the unit log the card carries, as the export
  number N           write the competitor number N, clear the rest
  number N --keep-rest  write N, keep the cells after cell 06
  format             format the card
CELL runs from 00 to 7F (1 or 2 hexadecimal digits); cell 00 is
written only with --force. VALUE is 1 to 8 hexadecimal digits; a
short value gets zeros behind: write 04 5 writes 50000000.
--verify makes read and dump confirm each value by a second read,
and decide two that differ by a third, unless the reader checksums
its replies and the reply passes that test.
Options go before the command.
Exit status: 0 success, 1 reader or card failure, 2 usage error.</source>
        <translation>Читает и записывает ячейки чипов. Команды:
  read CELL          вывести значение ячейки (8 шестнадцатеричных цифр)
  write CELL VALUE   записать значение, прочитать обратно и сравнить
  dump               вывести все 128 ячеек как CC VVVVVVVV
  beep               подать сигнал считывателем (или компьютером)
  doctor             сказать, какой считыватель будет использован, или
                     почему его нет и что делать, со сведениями о файлах
                     устройств; ничего не открывает; код 0, если
                     считыватель доступен
Операции с чипами, как в окне, с записью в его журнал:
  set-unit N|start|finish|clearing
                     записать чип настройки станции со временем этого
                     компьютера + 4 с, отсчитать до него, сигнал на нуле
  active-mode on|off включить или выключить активный режим станции
  check              вывести журнал станции на чипе, как при экспорте
  number N           записать номер участника N, очистить остальное
  number N --keep-rest  записать N, сохранить ячейки после 06
  format             отформатировать чип
CELL от 00 до 7F (1 или 2 шестнадцатеричные цифры); ячейка 00
записывается только с --force. VALUE — от 1 до 8 шестнадцатеричных
цифр; короткое значение дополняется нулями справа: write 04 5
записывает 50000000.
С --verify read и dump подтверждают каждое значение вторым чтением,
а два разных решают третьим, кроме случая, когда считыватель снабжает
ответы контрольной суммой и ответ её проходит.
Параметры ставятся перед командой.
Код выхода: 0 успех, 1 сбой считывателя или чипа, 2 ошибка вызова.</translation>
    </message>
    <message>
        <source>Confirm each value read or dumped by a second read (and a third when they differ).</source>
        <translation>Подтверждать каждое прочитанное значение вторым чтением (и третьим, если они различаются).</translation>
    </message>
    <message>
        <source>Keep the preparation journal (journal-YYYY-MM-DD.csv) in DIR instead of the application&apos;s data folder, as the window does.</source>
        <translation>Вести журнал подготовки (journal-YYYY-MM-DD.csv) в DIR вместо папки данных программы, как это делает окно.</translation>
    </message>
    <message>
        <source>--journal needs a folder</source>
        <translation>--journal требует папку</translation>
    </message>
    <message>
        <source>the journal has no folder: HOME is not set to an absolute path; give one with --journal DIR</source>
        <translation>у журнала нет папки: HOME не задан абсолютным путём; задайте её параметром --journal DIR</translation>
    </message>
    <message>
        <source>journal: %1</source>
        <translation>журнал: %1</translation>
    </message>
    <message>
        <source>The units board, from a course file and the journal (opens no reader):
  board [--courses FILE] [--journal DIR] [--date YYYY-MM-DD] [--reader KIND]
                     print every code (a number, Start, Finish, Clearing),
                     its set time, its punch time and its verdict, separated
                     by tabs, one a line, and the count line last. FILE is
                     IOF XML 3.0 or 2.0.3; the day is today unless --date
                     names one; the lines of the real readers count unless
                     KIND is virtual-hid or virtual-ftdi. board&apos;s options
                     follow it. Exit status: 0 every row ok, 1 a row that
                     is not, 2 usage error, 3 the course file or the journal
                     cannot be read.</source>
        <translation>Табло станций по файлу дистанций и журналу (считыватель не открывается):
  board [--courses FILE] [--journal DIR] [--date YYYY-MM-DD] [--reader KIND]
                     печатает каждый код (номер, Start, Finish, Clearing),
                     время его настройки, время отметки и итог через
                     табуляцию, по одному в строке, последней — строку
                     счёта. FILE — IOF XML 3.0 или 2.0.3; день — сегодня,
                     если --date не задаёт другой; учитываются строки
                     настоящих считывателей, если KIND не virtual-hid или
                     virtual-ftdi. Параметры board идут после него. Код
                     выхода: 0 все строки в порядке, 1 есть строка не в
                     порядке, 2 ошибка вызова, 3 файл дистанций или журнал
                     не читается.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The touch-screen station and card utility. Without options it uses the real USB readers:
the HID reader 2047:0301 first, otherwise the first FTDI serial port.</source>
        <translation>Сенсорная программа для станций и чипов. Без параметров работает с настоящими USB-считывателями:
сначала HID-считыватель 2047:0301, иначе первый последовательный порт FTDI.</translation>
    </message>
    <message>
        <source>Use the virtual reader, hid or ftdi, instead of the real ones (training, tests).</source>
        <translation>Виртуальный считыватель, hid или ftdi, вместо настоящих (тренировка, тесты).</translation>
    </message>
    <message>
        <source>Write every byte exchanged with the reader to FILE.</source>
        <translation>Записывать каждый байт обмена со считывателем в FILE.</translation>
    </message>
    <message>
        <source>Show the start page&apos;s hidden &quot;Start new event&quot; entry, to make an event file.</source>
        <translation>Показать на стартовой странице скрытый пункт «Новое соревнование» для создания файла соревнования.</translation>
    </message>
    <message>
        <source>Keep the preparation journal (journal-YYYY-MM-DD.csv) in DIR instead of the application&apos;s data folder.</source>
        <translation>Вести журнал подготовки (journal-YYYY-MM-DD.csv) в DIR вместо папки данных программы.</translation>
    </message>
    <message>
        <source>Show the trainer beside the main window: two cards, the card on the virtual reader and five virtual units to touch it to (the virtual HID reader unless --virtual-reader ftdi).</source>
        <translation>Показать тренажёр рядом с главным окном: два чипа, чип на виртуальном считывателе и пять виртуальных станций, к которым его прикладывают (виртуальный HID-считыватель, если не задан --virtual-reader ftdi).</translation>
    </message>
    <message>
        <source>Keep the trainer&apos;s competitor card in FILE (as --card keeps the service card).</source>
        <translation>Хранить чип участника тренажёра в FILE (как --card хранит служебный чип).</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>unknown virtual reader &quot;%1&quot; (hid or ftdi)</source>
        <translation>неизвестный виртуальный считыватель «%1» (hid или ftdi)</translation>
    </message>
    <message>
        <source>--competitor-card needs --trainer</source>
        <translation>--competitor-card требует --trainer</translation>
    </message>
    <message>
        <source>--competitor-card needs a file name</source>
        <translation>--competitor-card требует имя файла</translation>
    </message>
    <message>
        <source>the two cards cannot share the file %1</source>
        <translation>два чипа не могут храниться в одном файле %1</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace требует имя файла</translation>
    </message>
    <message>
        <source>the trace file name %1 is not valid UTF-8</source>
        <translation>имя файла трассировки %1 не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the trace file %1 is the card image %2: the trace would overwrite the card</source>
        <translation>файл трассировки %1 — это образ чипа %2: трассировка затёрла бы чип</translation>
    </message>
    <message>
        <source>the trace file %1 is a day&apos;s file of the journal: the trace would overwrite it</source>
        <translation>файл трассировки %1 — это файл журнала за день: трассировка затёрла бы его</translation>
    </message>
    <message>
        <source>--journal needs a folder</source>
        <translation>--journal требует папку</translation>
    </message>
    <message>
        <source>the journal has no folder: HOME is not set to an absolute path; give one with --journal DIR</source>
        <translation>у журнала нет папки: HOME не задан абсолютным путём; задайте её параметром --journal DIR</translation>
    </message>
    <message>
        <source>the journal folder name %1 is not valid UTF-8</source>
        <translation>имя папки журнала %1 не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>--reader and --virtual-reader both choose the reader: give one</source>
        <translation>--reader и --virtual-reader оба выбирают считыватель: укажите один</translation>
    </message>
    <message>
        <source>--trainer needs a virtual reader (virtual-hid or virtual-ftdi)</source>
        <translation>--trainer нужен виртуальный считыватель (virtual-hid или virtual-ftdi)</translation>
    </message>
    <message>
        <source>Import the courses of FILE (IOF XML 3.0 or 2.0.3) at start, for the courses page and the units board.</source>
        <translation>Загрузить при запуске дистанции из FILE (IOF XML 3.0 или 2.0.3) для страницы дистанций и табло станций.</translation>
    </message>
    <message>
        <source>--courses needs a file name</source>
        <translation>--courses требует имя файла</translation>
    </message>
</context>
<context>
    <name>CompetitorsFormat</name>
    <message>
        <source>The event file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Не удаётся записать файл соревнования «%1»: %2.</translation>
    </message>
    <message>
        <source>
Choose another file for the event.</source>
        <translation>
Выберите другой файл для соревнования.</translation>
    </message>
</context>
<context>
    <name>CourseImport</name>
    <message>
        <source>Courses not imported from %1: %2</source>
        <translation>Дистанции из %1 не загружены: %2</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <translation>ошибка XML (строка %1: %2)</translation>
    </message>
    <message>
        <source>its DTD declares entities, which are never read</source>
        <translation>в его DTD объявлены сущности, а такие файлы не читаются</translation>
    </message>
    <message>
        <source>it is not course data (its first element is %1, not CourseData)</source>
        <translation>это не дистанции (первый элемент — %1, а не CourseData)</translation>
    </message>
    <message>
        <source>it refers to an entity, which is never read</source>
        <translation>в нём есть ссылка на сущность, а такие файлы не читаются</translation>
    </message>
    <message>
        <source>course &quot;%1&quot; has a control without a code</source>
        <translation>в дистанции «%1» есть КП без номера</translation>
    </message>
    <message>
        <source>course &quot;%1&quot; has %2 controls, more than %3</source>
        <translation>в дистанции «%1» %2 КП, больше %3</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>файл не читается (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
</context>
<context>
    <name>CoursesGrid</name>
    <message>
        <source>course</source>
        <translation>дистанция</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>owner %1, group %2, mode %3</source>
        <translation>владелец %1, группа %2, права %3</translation>
    </message>
    <message>
        <source>this user may open it</source>
        <translation>этот пользователь может его открыть</translation>
    </message>
    <message>
        <source>this user may NOT open it (%1)</source>
        <translation>этот пользователь НЕ может его открыть (%1)</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>не открывается (%1)</translation>
    </message>
    <message>
        <source>latency timer not shown by the system</source>
        <translation>таймер задержки система не показывает</translation>
    </message>
    <message>
        <source>latency timer %1 ms</source>
        <translation>таймер задержки %1 мс</translation>
    </message>
    <message>
        <source>Reader: %1</source>
        <translation>Считыватель: %1</translation>
    </message>
    <message>
        <source>not a serial port (%1)</source>
        <translation>не последовательный порт (%1)</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>Что сделать: %1</translation>
    </message>
    <message>
        <source>HID readers (%1):</source>
        <translation>HID-считыватели (%1):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>FTDI serial ports (USB vendor 0403):</source>
        <translation>Последовательные порты FTDI (USB-производитель 0403):</translation>
    </message>
    <message>
        <source>Serial port given with --serial-port:</source>
        <translation>Последовательный порт из --serial-port:</translation>
    </message>
    <message>
        <source>User %1, groups of this login: %2</source>
        <translation>Пользователь %1, группы этого входа в систему: %2</translation>
    </message>
    <message>
        <source>udev rule 60-zyq-rumbel.rules: not installed (looked in %1)</source>
        <translation>правило udev 60-zyq-rumbel.rules: не установлено (искали в %1)</translation>
    </message>
    <message>
        <source>udev rule 60-zyq-rumbel.rules: installed as %1</source>
        <translation>правило udev 60-zyq-rumbel.rules: установлено как %1</translation>
    </message>
    <message>
        <source>cannot be listed: %1</source>
        <translation>список получить нельзя: %1</translation>
    </message>
    <message>
        <source>FTDI&apos;s D2XX driver (ftd2xx.dll in the system folder):</source>
        <translation>Драйвер D2XX от FTDI (ftd2xx.dll в системной папке):</translation>
    </message>
    <message>
        <source>none: %1; %2</source>
        <translation>нет: %1; %2</translation>
    </message>
    <message>
        <source>FTDI devices (D2XX): %1</source>
        <translation>Устройства FTDI (D2XX): %1</translation>
    </message>
    <message>
        <source>there</source>
        <translation>есть</translation>
    </message>
    <message>
        <source>not there (%1)</source>
        <translation>нет (%1)</translation>
    </message>
</context>
<context>
    <name>FtdiDllD2xx</name>
    <message>
        <source>FTDI&apos;s D2XX driver (ftd2xx.dll) is not installed</source>
        <translation>драйвер D2XX от FTDI (ftd2xx.dll) не установлен</translation>
    </message>
    <message>
        <source>FTDI&apos;s D2XX driver (ftd2xx.dll) could not be loaded: %1</source>
        <translation>драйвер D2XX от FTDI (ftd2xx.dll) не загружается: %1</translation>
    </message>
    <message>
        <source>FTDI&apos;s D2XX driver (ftd2xx.dll) has no %1: it is too old</source>
        <translation>в драйвере D2XX от FTDI (ftd2xx.dll) нет %1: он слишком старый</translation>
    </message>
    <message>
        <source>install FTDI&apos;s D2XX driver (CDM) from ftdichip.com and plug the reader in again</source>
        <translation>установите драйвер D2XX (CDM) с сайта ftdichip.com и подключите считыватель заново</translation>
    </message>
    <message>
        <source>FTDI&apos;s driver could not open it (another program may have it open)</source>
        <translation>драйвер FTDI не смог его открыть (возможно, его заняла другая программа)</translation>
    </message>
    <message>
        <source>FTDI&apos;s driver could not open it (status %1)</source>
        <translation>драйвер FTDI не смог его открыть (код %1)</translation>
    </message>
</context>
<context>
    <name>JournalReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>JournalView</name>
    <message>
        <source>No unit set on a real reader</source>
        <translation>Сегодня станции на настоящем считывателе не настраивались</translation>
    </message>
    <message>
        <source>Units set: </source>
        <translation>Настроены: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Unit / number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>The journal is not kept</source>
        <translation>Журнал не ведётся</translation>
    </message>
    <message>
        <source>There is no journal for %1.</source>
        <translation>Журнала за %1 нет.</translation>
    </message>
    <message>
        <source>The journal could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить журнал в %1: %2.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Журнал читается...</translation>
    </message>
    <message>
        <source>Only the day&apos;s last %1 lines are shown.</source>
        <translation>Показаны только последние %1 строк дня.</translation>
    </message>
    <message>
        <source>unreadable line</source>
        <translation>нечитаемая строка</translation>
    </message>
    <message>
        <source>it is a day&apos;s file of the preparation journal</source>
        <translation>это файл журнала подготовки за день</translation>
    </message>
    <message>
        <source>No presses recorded on %1</source>
        <translation>За %1 нажатий не записано</translation>
    </message>
    <message>
        <source>No unit set on the virtual reader</source>
        <translation>Сегодня станции на виртуальном считывателе не настраивались</translation>
    </message>
    <message>
        <source>Units set on the virtual reader: </source>
        <translation>Настроены на виртуальном считывателе: </translation>
    </message>
    <message>
        <source>Touch a line to read it whole.</source>
        <translation>Коснитесь строки, чтобы прочитать её целиком.</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the trace file %1: %2</source>
        <translation>не удаётся записать файл трассировки %1: %2</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Control</source>
        <translation>КП</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Финиш</translation>
    </message>
    <message>
        <source>Active Mode On</source>
        <translation>Активный режим: вкл.</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Активный режим: выкл.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматирование</translation>
    </message>
</context>
<context>
    <name>ParticipantCard</name>
    <message>
        <source>a card holds a number from 0 to %1</source>
        <translation>допустимо от 0 до %1</translation>
    </message>
    <message>
        <source>Write %1 refused: %2</source>
        <translation>Номер %1 не записан: %2</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>The language, en or ru, instead of the one of LC_ALL, LC_MESSAGES or LANG.</source>
        <translation>Язык, en или ru, вместо заданного в LC_ALL, LC_MESSAGES или LANG.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (en or ru)</source>
        <translation>неизвестный язык «%1» (en или ru)</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 задан больше одного раза</translation>
    </message>
    <message>
        <source>%1 needs a value, not the option %2</source>
        <translation>%1 требует значение, а не параметр %2</translation>
    </message>
    <message>
        <source>Run %1 --help for the options.
</source>
        <translation>Параметры: %1 --help.
</translation>
    </message>
    <message>
        <source>usage: </source>
        <translation>вызов: </translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Параметры:
</translation>
    </message>
</context>
<context>
    <name>PtyFtdiReader</name>
    <message>
        <source>cannot open a pseudo-terminal</source>
        <translation>не удаётся открыть псевдотерминал</translation>
    </message>
    <message>
        <source>cannot set up the pseudo-terminal</source>
        <translation>не удаётся настроить псевдотерминал</translation>
    </message>
    <message>
        <source>cannot open the pseudo-terminal&apos;s device</source>
        <translation>не удаётся открыть устройство псевдотерминала</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Нет значения после «%1».</translation>
    </message>
</context>
<context>
    <name>ReaderFault</name>
    <message>
        <source>bad --fault &quot;%1&quot;: a reply frame has at most %2 bytes, so %3 runs from 0 to %4</source>
        <translation>неверный --fault «%1»: в кадре ответа не больше %2 байт, поэтому %3 — от 0 до %4</translation>
    </message>
    <message>
        <source>bad --fault &quot;%1&quot; (one of %2)</source>
        <translation>неверный --fault «%1» (допустимы: %2)</translation>
    </message>
</context>
<context>
    <name>ReaderOptions</name>
    <message>
        <source>Keep the virtual reader&apos;s card in FILE (128 lines of 8 hexadecimal digits; written after every write).</source>
        <translation>Хранить чип виртуального считывателя в FILE (128 строк по 8 шестнадцатеричных цифр; пишется после каждой записи).</translation>
    </message>
    <message>
        <source>Start the virtual reader with no card.</source>
        <translation>Запустить виртуальный считыватель без чипа.</translation>
    </message>
    <message>
        <source>Use PORT (/dev/ttyUSB1, COM3) as the FTDI reader instead of the first FTDI serial port. The HID reader is still tried first.</source>
        <translation>Использовать PORT (/dev/ttyUSB1, COM3) как FTDI-считыватель вместо первого последовательного порта FTDI. HID-считыватель всё равно пробуется первым.</translation>
    </message>
    <message>
        <source>Inject a fault into the virtual reader, repeatable: %1. N counts the command frames sent, from 1 over the program&apos;s life; beeps do not count.</source>
        <translation>Внести сбой в виртуальный считыватель, можно несколько раз: %1. N считает отправленные кадры команд с 1 за всё время работы программы; сигналы не считаются.</translation>
    </message>
    <message>
        <source>--serial-port is for the real readers</source>
        <translation>--serial-port — только для настоящих считывателей</translation>
    </message>
    <message>
        <source>--card, --no-card and --fault need the virtual reader</source>
        <translation>--card, --no-card и --fault требуют виртуальный считыватель</translation>
    </message>
    <message>
        <source>--card needs a file name</source>
        <translation>--card требует имя файла</translation>
    </message>
    <message>
        <source>--serial-port needs a port name</source>
        <translation>--serial-port требует имя порта</translation>
    </message>
    <message>
        <source>The reader: auto (the real readers, the HID reader first; the default), hid or ftdi (that real reader only), virtual-hid or virtual-ftdi (the virtual reader).</source>
        <translation>Считыватель: auto (настоящие считыватели, сначала HID; по умолчанию), hid или ftdi (только этот настоящий считыватель), virtual-hid или virtual-ftdi (виртуальный считыватель).</translation>
    </message>
    <message>
        <source>unknown reader &quot;%1&quot; (%2)</source>
        <translation>неизвестный считыватель «%1» (%2)</translation>
    </message>
    <message>
        <source>--serial-port names the FTDI reader, and --reader %1 does not look for one</source>
        <translation>--serial-port задаёт считыватель FTDI, а --reader %1 его не ищет</translation>
    </message>
</context>
<context>
    <name>ReaderPorts</name>
    <message>
        <source>reader faults need the virtual reader</source>
        <translation>сбои считывателя требуют виртуальный считыватель</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>без чипа</translation>
    </message>
    <message>
        <source>blank card in memory</source>
        <translation>чистый чип в памяти</translation>
    </message>
    <message>
        <source>card %1</source>
        <translation>чип %1</translation>
    </message>
    <message>
        <source>virtual %1 reader, %2 (no real card is read or written)</source>
        <translation>виртуальный %1-считыватель, %2 (настоящий чип не читается и не пишется)</translation>
    </message>
</context>
<context>
    <name>ReaderStatus</name>
    <message>
        <source>%1 found, but this user may not open it</source>
        <translation>%1 найден, но этот пользователь не может его открыть</translation>
    </message>
    <message>
        <source>HID reader</source>
        <translation>HID-считыватель</translation>
    </message>
    <message>
        <source>install the package&apos;s udev rule 60-zyq-rumbel.rules and plug the reader in again (a kiosk user: sudo adduser %1 plugdev)</source>
        <translation>установите правило udev пакета 60-zyq-rumbel.rules и подключите считыватель заново (пользователь киоска: sudo adduser %1 plugdev)</translation>
    </message>
    <message>
        <source>serial reader %1</source>
        <translation>последовательный считыватель %1</translation>
    </message>
    <message>
        <source>sudo adduser %1 dialout, then log out and in again</source>
        <translation>sudo adduser %1 dialout, затем выйдите из системы и войдите снова</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Считыватель не найден</translation>
    </message>
    <message>
        <source>plug the reader in (a HID reader 2047:0301 or an FTDI USB-serial reader)</source>
        <translation>подключите его к USB (HID-считыватель 2047:0301 или FTDI USB-serial)</translation>
    </message>
    <message>
        <source>virtual reader</source>
        <translation>виртуальный считыватель</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1; for an FTDI reader, %2</source>
        <translation>%1; для считывателя FTDI: %2</translation>
    </message>
    <message>
        <source>%1; HID readers cannot be listed: %2</source>
        <translation>%1; список HID-считывателей получить нельзя: %2</translation>
    </message>
    <message>
        <source>ask this computer&apos;s administrator for access to the reader</source>
        <translation>попросите администратора этого компьютера дать доступ к считывателю</translation>
    </message>
</context>
<context>
    <name>ReaderStatusLine</name>
    <message>
        <source>%1: %2; stopped at cell %3</source>
        <translation>%1: %2; остановлено на ячейке %3</translation>
    </message>
    <message>
        <source>Journal not kept: %1</source>
        <translation>Журнал не ведётся: %1</translation>
    </message>
    <message numerus="yes">
        <source>Format: %1 of %n cells</source>
        <translation>
            <numerusform>Форматирование: %1 из %n ячейки</numerusform>
            <numerusform>Форматирование: %1 из %n ячеек</numerusform>
            <numerusform>Форматирование: %1 из %n ячеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check: %1 of %n cells</source>
        <translation>
            <numerusform>Проверка: %1 из %n ячейки</numerusform>
            <numerusform>Проверка: %1 из %n ячеек</numerusform>
            <numerusform>Проверка: %1 из %n ячеек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write: %1 of %n cells</source>
        <translation>
            <numerusform>Запись: %1 из %n ячейки</numerusform>
            <numerusform>Запись: %1 из %n ячеек</numerusform>
            <numerusform>Запись: %1 из %n ячеек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>&quot;%1&quot; cannot be a file name: %2. Choose another name.</source>
        <translation>«%1» не может быть именем файла: %2. Выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже есть. Заменить?</translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>a control number is 1 to %1, but not %2, %3 or %4</source>
        <translation>номер КП — от 1 до %1, кроме %2, %3 и %4</translation>
    </message>
    <message>
        <source>the computer&apos;s clock changed during the countdown: set the unit again</source>
        <translation>часы компьютера изменились во время отсчёта: настройте станцию заново</translation>
    </message>
    <message>
        <source>Control %1 refused: %2</source>
        <translation>КП %1 не записан: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hardware Setup</source>
        <translation>Настройка оборудования</translation>
    </message>
    <message>
        <source>Competitors Data Format Setup</source>
        <translation>Формат данных участников</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Дистанции</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Финиш</translation>
    </message>
    <message>
        <source>Event menu</source>
        <translation>Меню соревнования</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Дистанция</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Standart fields</source>
        <translation>Стандартные поля</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Штраф</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Additional fields</source>
        <translation>Дополнительные поля</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>  Add</source>
        <translation>  Добавить</translation>
    </message>
    <message>
        <source>  Edit</source>
        <translation>  Изменить</translation>
    </message>
    <message>
        <source>  Duplicate</source>
        <translation>  Копировать</translation>
    </message>
    <message>
        <source>  Delete</source>
        <translation>  Удалить</translation>
    </message>
    <message>
        <source>  Import OCAD8</source>
        <translation>  Импорт OCAD8</translation>
    </message>
    <message>
        <source>  Controls</source>
        <translation>  КП</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Настройка станций</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translation>Чип</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   КП</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Авто +1</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translation>   Очистка</translation>
    </message>
    <message>
        <source>   Start</source>
        <translation>   Старт</translation>
    </message>
    <message>
        <source>   Finish</source>
        <translation>   Финиш</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Активный режим: вкл.</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Активный режим: выкл.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translation>с очисткой</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Форматировать чип</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Простые команды</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Яч.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Знач.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Следующий день</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Настройка оборудования</translation>
    </message>
    <message>
        <source>Start new event</source>
        <translation>Новое соревнование</translation>
    </message>
    <message>
        <source>Continue event</source>
        <translation>Продолжить соревнование</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Заявки</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>ZYQ Rumbel files</source>
        <translation>Файлы ZYQ Rumbel</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>Course files</source>
        <translation>Файлы дистанций</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Станции</translation>
    </message>
    <message>
        <source>Import courses</source>
        <translation>Загрузить дистанции</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Clear</source>
        <translation>Очистка</translation>
    </message>
</context>
<context>
    <name>TouchFileDialog</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
</context>
<context>
    <name>TouchKeyboard</name>
    <message>
        <source>Back</source>
        <comment>number pad</comment>
        <translation>⌫</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Регистр</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>trace file %1: %2</source>
        <translation>файл трассировки %1: %2</translation>
    </message>
</context>
<context>
    <name>TrainerWindow</name>
    <message>
        <source>Trainer — virtual reader</source>
        <translation>Тренажёр — виртуальный считыватель</translation>
    </message>
    <message>
        <source>Service card (F6)</source>
        <translation>Служебный чип (F6)</translation>
    </message>
    <message>
        <source>Competitor card (F7)</source>
        <translation>Чип участника (F7)</translation>
    </message>
    <message>
        <source>Take away (F8)</source>
        <translation>Убрать (F8)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Расхождение</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Акт. режим</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Отметки</translation>
    </message>
    <message>
        <source>Touch (F%1)</source>
        <translation>Отметить (F%1)</translation>
    </message>
    <message>
        <source>On the reader: no card</source>
        <translation>На считывателе: нет чипа</translation>
    </message>
    <message>
        <source>On the reader: the service card</source>
        <translation>На считывателе: служебный чип</translation>
    </message>
    <message>
        <source>On the reader: the competitor card</source>
        <translation>На считывателе: чип участника</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
</context>
<context>
    <name>UnitBoard</name>
    <message>
        <source>ok</source>
        <translation>в порядке</translation>
    </message>
    <message>
        <source>clock ahead</source>
        <translation>часы спешат</translation>
    </message>
    <message>
        <source>punched before any setting today</source>
        <translation>отметка раньше настройки</translation>
    </message>
    <message>
        <source>set, not checked</source>
        <translation>настроена, не проверена</translation>
    </message>
    <message>
        <source>not in any course</source>
        <translation>нет ни в одной дистанции</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не настроена</translation>
    </message>
    <message>
        <source>last setting failed</source>
        <translation>последняя настройка не удалась</translation>
    </message>
    <message>
        <source>set %1 of %2, checked %3 of %4, %5 red</source>
        <translation>настроено %1 из %2, проверено %3 из %4, красных: %5</translation>
    </message>
    <message>
        <source>no courses imported: the board shows every code set or checked today</source>
        <translation>дистанции не загружены: показаны все станции, настроенные или проверенные сегодня</translation>
    </message>
</context>
<context>
    <name>UnitCheck</name>
    <message>
        <source>1 entry listed</source>
        <translation>Записей в списке: 1</translation>
    </message>
    <message>
        <source>%1 entries listed</source>
        <translation>Записей в списке: %1</translation>
    </message>
    <message>
        <source>cell %1 names log cell %2, past the card&apos;s last cell %3</source>
        <translation>ячейка %1 указывает ячейку журнала %2, за последней ячейкой чипа %3</translation>
    </message>
</context>
<context>
    <name>UnitExport</name>
    <message>
        <source>The list could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить список в %1: %2.</translation>
    </message>
    <message>
        <source>The list was saved to %1, but no text editor could be started (%2).</source>
        <translation>Список сохранён в %1, но текстовый редактор не запустился (%2).</translation>
    </message>
    <message>
        <source>1 line copied</source>
        <translation>Скопирована 1 строка</translation>
    </message>
    <message>
        <source>%1 lines copied</source>
        <translation>Скопировано строк: %1</translation>
    </message>
</context>
<context>
    <name>UnitsBoardView</name>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Настроена</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Читаю журнал…</translation>
    </message>
    <message>
        <source>The units board could not be saved to %1: %2.</source>
        <translation>Табло станций не удалось сохранить в %1: %2.</translation>
    </message>
</context>
<context>
    <name>VirtualCard</name>
    <message>
        <source>has %1 lines, not %2</source>
        <translation>строк в нём %1, а не %2</translation>
    </message>
    <message>
        <source>line %1 is not %2 hexadecimal digits</source>
        <translation>строка %1 — не %2 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>card image %1 cannot be read: %2</source>
        <translation>образ чипа %1 не читается: %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>имя файла не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than 64 KiB</source>
        <translation>он больше 64 КиБ</translation>
    </message>
    <message>
        <source>card image %1 %2</source>
        <translation>образ чипа %1: %2</translation>
    </message>
    <message>
        <source>card image %1 cannot be saved: %2</source>
        <translation>не удаётся сохранить образ чипа %1: %2</translation>
    </message>
</context>
<context>
    <name>VirtualNotice</name>
    <message>
        <source>VIRTUAL READER</source>
        <translation>ВИРТУАЛЬНЫЙ СЧИТЫВАТЕЛЬ</translation>
    </message>
</context>
<context>
    <name>VirtualUnit</name>
    <message>
        <source>unset</source>
        <translation>не настроена</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Финиш</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>КП %1</translation>
    </message>
</context>
<context>
    <name>WindowsFileNames</name>
    <message>
        <source>Windows does not take control characters in a name</source>
        <translation>Windows не допускает в имени управляющих символов</translation>
    </message>
    <message>
        <source>Windows does not take the character %1 in a name</source>
        <translation>Windows не допускает в имени символ %1</translation>
    </message>
    <message>
        <source>Windows does not take a name that ends in a dot</source>
        <translation>Windows не допускает имени, оканчивающегося точкой</translation>
    </message>
    <message>
        <source>Windows does not take a name that ends in a space</source>
        <translation>Windows не допускает имени, оканчивающегося пробелом</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device</source>
        <translation>Windows оставляет имя %1 за устройством</translation>
    </message>
</context>
</TS>
