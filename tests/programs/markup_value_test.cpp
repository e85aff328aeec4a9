// The lessons' mathematics is only as well checked as this reader is right.

#include "tests/support/markup_value.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace tutor {
namespace {

TEST(MarkupValue, TellsTrueFromFalse) {
  for (const char* chain : {"!18ﾝ=3!2ﾝ=ﾀ6/!2ﾝﾀ", "4!6ﾝ/2!2ﾝ=2!3ﾝ", "-3^2=-(-3)\\2", "1<!2ﾝ<1.5",
                            "(@#ﾀ4/9ﾀﾝ)\\2=ﾀ2*2/9ﾀ", "1-2-3=-4", "(x+1)(x-1)=x^2-1"}) {
    EXPECT_TRUE(IsTrue(chain, {{U'x', 1.7}})) << chain;
  }
  for (const char* chain : {"!4ﾝ+!9ﾝ=!13ﾝ", "1=2=2", "!2ﾝ=1.41421", "@2=2", "2<2", "!-1ﾝ>0"}) {
    EXPECT_FALSE(IsTrue(chain)) << chain;
  }
  for (const char* nonsense : {"2", "2=", "!2=2", "2=2答"}) {
    EXPECT_THROW(IsTrue(nonsense), std::invalid_argument) << nonsense;
  }
}

TEST(MarkupValue, KnowsWhatATeacherWouldNotWrite) {
  for (const char* markup : {"1!2ﾝ", "3-1!2ﾝ", "0!2ﾝ", "2+-3", "2*-3", "2+0", "ﾀ3/1ﾀ", ".5"}) {
    EXPECT_FALSE(ReadsWell(markup)) << markup;
  }
  for (const char* markup : {"11!2ﾝ-!3ﾝ+1", "ﾀ1/10ﾀ=0.1", "=0", "2*(-3)"}) {
    EXPECT_TRUE(ReadsWell(markup)) << markup;
  }
}

}  // namespace
}  // namespace tutor
