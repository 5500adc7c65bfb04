#pragma once
// The test program's local time is Berlin's, a zone with summer time, so that an offset is seen to
// follow its date (+01:00 in winter, +02:00 in summer). Call it before the first local time is taken.
// Each system's form is chosen by CMake (zyq_test_in_berlin in tests/CMakeLists.txt).
void useBerlinTime();
