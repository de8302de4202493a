// The short vector: the same results as std::vector on both sides of the
// room it holds in itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Memoire/VECTEUR_COURT.hpp"

using VECTEUR_COURT::VecteurCourt;

namespace {

// The short vector against std::vector through the same operations, on
// both sides of the room it holds in itself (3 here): growth, insertion in
// front and in the middle, shrinking and growing again, copies and moves
// each way (a moved-from one is empty and usable).
TEST(VecteurCourt, FollowsAVectorAcrossItsInlineRoom) {
  using Petit = VecteurCourt<double, 3>;
  Petit p;
  std::vector<double> v;
  auto meme = [&](const char* etape) {
    SCOPED_TRACE(etape);
    ASSERT_EQ(p.size(), v.size());
    EXPECT_TRUE(p == v);
    EXPECT_TRUE(std::equal(p.begin(), p.end(), v.begin()));
  };
  for (int i = 0; i < 2; ++i) p.push_back(i), v.push_back(i);
  meme("inline");
  p.insert(p.begin(), -1), v.insert(v.begin(), -1);
  p.insert(p.begin() + 2, 9), v.insert(v.begin() + 2, 9);  // crosses to the heap
  meme("insert");
  for (int i = 0; i < 20; ++i) p.push_back(i * 0.5), v.push_back(i * 0.5);
  meme("growth");
  p.insert(p.begin() + 5, p[0]), v.insert(v.begin() + 5, v[0]);  // an element of its own
  meme("insert own element");
  p.resize(2), v.resize(2);
  p.resize(6, 4.5), v.resize(6, 4.5);
  meme("resize");
  Petit copie = p;
  Petit deplace = std::move(p);
  EXPECT_TRUE(p.empty());
  p.assign(std::size_t(2), 7.0), v.assign(std::size_t(2), 7.0);
  meme("moved-from reused");
  EXPECT_EQ(copie, deplace);
  Petit petit{1.0, 2.0};
  Petit grand(std::size_t(10), 3.0);
  grand = petit;  // heap to inline contents
  EXPECT_TRUE(grand == std::vector<double>({1.0, 2.0}));
  petit = std::move(copie);  // inline takes a heap block
  EXPECT_TRUE(petit == deplace);
  petit = petit;
  EXPECT_TRUE(petit == deplace);
  EXPECT_THROW(petit.at(6), std::out_of_range);
  const std::span<const double> vue = petit;
  EXPECT_EQ(vue.size(), 6u);
}

}  // namespace
