<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CardTool</name>
    <message>
        <source>Reads and writes timing card cells. Commands:
  read CELL          print the cell&apos;s value (8 hexadecimal digits)
  write CELL VALUE   write the value, read it back and compare
  dump               print all 128 cells as CC VVVVVVVV
  beep               beep the reader (or the computer)
  doctor             say which reader a press would use, or why none
                     and the fix, with the device files&apos; details;
                     opens nothing; exit 0 when a reader is usable
CELL runs from 00 to 7F (1 or 2 hexadecimal digits); cell 00 is
written only with --force. VALUE is 1 to 8 hexadecimal digits; a
short value gets zeros behind: write 04 5 writes 50000000.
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
CELL от 00 до 7F (1 или 2 шестнадцатеричные цифры); ячейка 00
записывается только с --force. VALUE — от 1 до 8 шестнадцатеричных
цифр; короткое значение дополняется нулями справа: write 04 5
записывает 50000000.
Параметры ставятся перед командой.
Код выхода: 0 успех, 1 сбой считывателя или чипа, 2 ошибка вызова.</translation>
    </message>
    <message>
        <source>auto (the real reader, the default), virtual-hid or virtual-ftdi.</source>
        <translation>auto (настоящий считыватель, по умолчанию), virtual-hid или virtual-ftdi.</translation>
    </message>
    <message>
        <source>Trace the reader&apos;s bytes to stderr.</source>
        <translation>Выводить байты обмена со считывателем в stderr.</translation>
    </message>
    <message>
        <source>Let write change cell 00, which no card operation writes.</source>
        <translation>Разрешить write менять ячейку 00, которую не пишет ни одна операция с чипом.</translation>
    </message>
    <message>
        <source>unknown reader &quot;%1&quot;</source>
        <translation>неизвестный считыватель «%1»</translation>
    </message>
    <message>
        <source>doctor takes no arguments</source>
        <translation>у doctor нет аргументов</translation>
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
        <translation>Показать на стартовой странице скрытый пункт «Start new event» для создания файла соревнования.</translation>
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
        <source>the trace file %1 is the card image %2: the trace would overwrite the card</source>
        <translation>файл трассировки %1 — это образ чипа %2: трассировка затёрла бы чип</translation>
    </message>
    <message>
        <source>--journal needs a folder</source>
        <translation>--journal требует папку</translation>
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
    <name>JournalView</name>
    <message>
        <source>Control</source>
        <translation>Контроль</translation>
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
        <translation>Актив вкл.</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Актив выкл.</translation>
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
        <translation>Стирание</translation>
    </message>
    <message>
        <source>No unit set on a real reader</source>
        <translation>Станций на настоящем считывателе не настроено</translation>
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
        <translation>успех</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>сбой</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>отказ</translation>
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
        <source>--serial-port needs a port name</source>
        <translation>--serial-port требует имя порта</translation>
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
        <translation>Станция</translation>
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
        <translation>   Контроль</translation>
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
        <translation>   Актив вкл.</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Актив выкл.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>В файл</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translation>Чип очистки</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Стереть чип</translation>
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
        <translation>День назад</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>День вперёд</translation>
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
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Clear</source>
        <translation>Очистка</translation>
    </message>
</context>
<context>
    <name>TouchKeyboard</name>
    <message>
        <source>Back</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>number pad</comment>
        <translation>Стер.</translation>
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
        <translation>Код</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Актив</translation>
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
    <name>UnitExport</name>
    <message>
        <source>The list could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить список в %1: %2.</translation>
    </message>
    <message>
        <source>The list was saved to %1, but no text editor could be started (%2).</source>
        <translation>Список сохранён в %1, но текстовый редактор не запустился (%2).</translation>
    </message>
</context>
<context>
    <name>VirtualNotice</name>
    <message>
        <source>VIRTUAL READER</source>
        <translation>ВИРТУАЛЬНЫЙ СЧИТЫВАТЕЛЬ</translation>
    </message>
</context>
</TS>
