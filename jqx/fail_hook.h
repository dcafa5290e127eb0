// The test hook of the profile store: a test program makes the next Create,
// Init or Calculate fail, to reach the callers' failure paths.  The library
// only refers to the hook, weakly (profile_store.h): in a program that does
// not define it, every host, the reference is null and nothing fails, and
// the library exports nothing for it.  The tests link its definition,
// jqx/tests/fail_next.cpp (target jqx_fail_next).
#pragma once

#define JQX_FAIL_CREATE 1
#define JQX_FAIL_INIT 2
#define JQX_FAIL_CALCULATE 4

extern "C" {

// True (once, in one thread) when the operation was set to fail.
bool JqxTestTakeFailure(int operation);

// operations: a sum of JQX_FAIL_* flags; the next call of each named
// operation fails (once, in whichever thread makes it).  0 clears.
void JQX_TEST_FailNext(int operations);

}
