#include "framework/lesson/vocabulary.h"
#include "quenby/approximations/items.h"

namespace tutor::quenby {
namespace {

// A measurement on its way to a one-digit decimal times a power of ten.
struct StandardForm {
  std::string_view label;
  std::string_view figures;
  std::string_view decimal;
  std::string_view product;
  std::string_view answer;
};

void WorkStandardForm(TextCursor& page, const StandardForm& form) {
  page.Down(70).Write(kBody, form.label);
  page.Tab(121).Write(kEmphasis, "有効数字が", form.figures).WaitForKey();
  page.Write(kBody, " だから 小数部分は").WaitForKey().Write(kEmphasis, form.decimal).WaitForKey();
  page.Down(60).Tab(121).Write(kEmphasis, form.product).Write(kBody, " だから ").WaitForKey();
  page.Write(kAnswer, form.answer);
}

}  // namespace

void ShowSignificantFigures(Screen& screen) {
  TextCursor page = NewPage(screen);
  page.At(40, 20).Write(kAnswer, "<有効数字,けた数>").WaitForKey();
  page.Down(50).Write(kEmphasis, "有効数字");
  page.Write(kBody, "…近似値を表す数で、信頼できる数字").WaitForKey();
  page.Gap(60).Write(kEmphasis, "けた数").Write(kBody, "…その数字の個数").WaitForKey();
  page.Down(50).Write(kEmphasis, "表し方");
  page.Write(kBody, "…整数部分が１けたの小数と、１０の何乗かの積の形に表す").WaitForKey();

  page.Down(70).Write(kNote, "例1　");
  page.Write(kNote, "木星の直径は、143000kmである。有効数字4けたで表しなさい。").WaitForKey();
  page.Down(50).Write(kBody, "有効数字は、1,4,3,0の4つの数字 だから、").WaitForKey();
  page.Write(kEmphasis, "小数部分は、1.430").WaitForKey();
  page.Down(50).Write(kBody, "143000=1.430*100000 だから、").WaitForKey();
  page.Write(kAnswer, "143000=1.430*10^5(km)").WaitForKey();

  page.Down(70).Write(kNote, "例2 ").Write(kNote, "地球と太陽の距離は、149597870kmである。");
  page.Down(50).Tab(126).Write(kNote, "有効数字3けたで表しなさい。").WaitForKey();
  page.Down(50).Write(kBody, "有効数字は3けただから、上から4けた目の5を四捨五入すると、");
  page.Down(50).Write(kBody, "150000000 だから、").WaitForKey();
  page.Write(kEmphasis, "小数部分は、1.50").WaitForKey();
  page.Down(50).Write(kBody, "150000000=1.50*100000000 だから、").WaitForKey();
  page.Write(kAnswer, "1.50×10^8 km").WaitForKey();

  page.Down(50).Write(kNote, "教科書P49 問2をやろう");
}

void ShowApproximationsQuestion2Answers(Screen& screen) {
  TextCursor page = NewPage(screen);
  page.At(40, 30).Tab(121).Write(kNote, "<教科書P49 問2解答>").WaitForKey();
  WorkStandardForm(page, {.label = "(1)",
                          .figures = "1,2,1",
                          .decimal = "1.21",
                          .product = "1210=1.21*1000",
                          .answer = "1.21*10^3m^2"});
  page.WaitForKey();
  WorkStandardForm(page, {.label = "(2)",
                          .figures = "4,8,0",
                          .decimal = "4.80",
                          .product = "48000=4.80*10000",
                          .answer = "4.80*10^4kg"});
}

}  // namespace tutor::quenby
