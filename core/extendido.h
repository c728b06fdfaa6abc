// The extended format: the x87 80-bit long double (64-bit significand,
// 15-bit exponent). All exact arithmetic of the core relies on it.
#pragma once

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "Brenmora needs long double to be the x87 80-bit extended format "
              "(64-bit significand): build for x86 or x86-64 with GCC or Clang, "
              "without -mlong-double-64 or -mlong-double-128");
