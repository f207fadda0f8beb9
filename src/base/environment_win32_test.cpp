#include "base/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zovida {
namespace {

TEST(Environment, WideValuesComeAsUtf8) {
  ASSERT_EQ(_wputenv_s(L"ZOVIDA_TEST_VARIABLE", L"C:\\BÜRO\\Łódź\\emu.conf"), 0);
  EXPECT_EQ(environmentVariable("ZOVIDA_TEST_VARIABLE"), "C:\\BÜRO\\Łódź\\emu.conf");
  ASSERT_EQ(_wputenv_s(L"ZOVIDA_TEST_VARIABLE", L""), 0);  // removes it
  EXPECT_EQ(environmentVariable("ZOVIDA_TEST_VARIABLE"), std::nullopt);
}

}  // namespace
}  // namespace zovida
