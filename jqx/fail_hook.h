// The test hook of the profile store: a test program makes the next Create,
// Init or Calculate fail, to reach the callers' failure paths.  The store
// asks ProfileStore::TakeFailure, which the library defines to answer false
// (jqx/no_test_failures.cpp); the test programs link the library's objects
// with the hook's definition instead (jqx/tests/fail_next.cpp, target
// jqx_fail_next), so libJqxReg.so carries nothing of it, not even a
// reference a host could bind.
#pragma once

#define JQX_FAIL_CREATE 1
#define JQX_FAIL_INIT 2
#define JQX_FAIL_CALCULATE 4

extern "C" {

// operations: a sum of JQX_FAIL_* flags; the next call of each named
// operation fails (once, in whichever thread makes it).  0 clears.
void JQX_TEST_FailNext(int operations);

}
