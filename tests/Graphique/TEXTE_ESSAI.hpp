// Reads back a number written in the program's stroke font from the
// strokes of a saved file (each polyline one stroke, as ghostscript paints
// them): the strokes lying wholly in a box are gathered into glyphs (strokes
// whose horizontal extents overlap), left to right, and each glyph is known
// by the point counts of its polylines, as the font draws the characters of
// numbers: 0 an outline and a slash, 1 a flag and a foot, 6 and 9 one stroke
// of eleven points whose tail rises (6) or falls (9), the full stop a small
// closed outline, the minus sign a dash at mid-height. A glyph of a number
// stands on the line's base at the digits' height; anything else reads '?'.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "VUES_ESSAI.hpp"

namespace essai_texte {

// A 6 or a 9, one stroke of eleven points: its loop ends at mid-height, its
// tail rises (6) or falls (9) from it; the stroke may be drawn from either
// end, so the end farther from mid-height is the tail.
inline bool LOC_SIX(const essai_vues::Trait& t, double milieu) {
  const double a = t.pts.front()[1] - milieu, b = t.pts.back()[1] - milieu;
  return (std::fabs(a) > std::fabs(b) ? a : b) > 0;
}

// The words written in a box, line by line (strokes whose heights overlap)
// and left to right; glyphs of one word are closer than 0.8 of the line's
// height. Strokes larger than hmax (arrows, bars) are left out, and lines of
// fewer than three glyphs.
inline std::vector<std::string> LIRE_MOTS(const std::vector<essai_vues::Trait>& traits, double x0, double y0,
                                          double x1, double y1, double hmax) {
  struct Etendue {
    double xmin, xmax, ymin, ymax;
    const essai_vues::Trait* t;
  };
  std::vector<Etendue> e;
  for (const auto& t : traits) {
    if (t.pts.empty()) continue;
    Etendue b{1e300, -1e300, 1e300, -1e300, &t};
    for (const auto& q : t.pts) {
      b.xmin = std::min(b.xmin, q[0]), b.xmax = std::max(b.xmax, q[0]);
      b.ymin = std::min(b.ymin, q[1]), b.ymax = std::max(b.ymax, q[1]);
    }
    if (b.xmin >= x0 && b.xmax <= x1 && b.ymin >= y0 && b.ymax <= y1 && b.xmax - b.xmin <= hmax &&
        b.ymax - b.ymin <= hmax)
      e.push_back(b);
  }
  // Lines.
  std::sort(e.begin(), e.end(), [](const Etendue& a, const Etendue& b) { return a.ymin < b.ymin; });
  std::vector<std::vector<Etendue>> lignes;
  double haut = -1e300;
  for (const auto& b : e) {
    if (lignes.empty() || b.ymin > haut) lignes.emplace_back(), haut = b.ymax;
    lignes.back().push_back(b);
    haut = std::max(haut, b.ymax);
  }
  std::vector<std::string> mots;
  for (auto& l : lignes) {
    // The glyphs of the line.
    struct Glyphe {
      std::vector<const Etendue*> s;
      double xmin, xmax, ymin, ymax;
    };
    std::sort(l.begin(), l.end(), [](const Etendue& a, const Etendue& b) { return a.xmin < b.xmin; });
    std::vector<Glyphe> gl;
    for (std::size_t i = 0; i < l.size();) {
      Glyphe g{{&l[i]}, l[i].xmin, l[i].xmax, l[i].ymin, l[i].ymax};
      for (++i; i < l.size() && l[i].xmin <= g.xmax + 1e-3; ++i) {
        g.s.push_back(&l[i]);
        g.xmax = std::max(g.xmax, l[i].xmax), g.ymin = std::min(g.ymin, l[i].ymin), g.ymax = std::max(g.ymax, l[i].ymax);
      }
      gl.push_back(g);
    }
    // A number is written with its decimals: a line of one or two glyphs
    // holds none (an arrow's head, a marker).
    if (gl.size() < 3) continue;
    // The line's base and digit height: the medians of its glyphs (digits
    // stand on the base and are all of one height; what is not a glyph of
    // the text, an arrow's head over it, is neither).
    std::vector<double> bases, hauteurs;
    for (const auto& g : gl) bases.push_back(g.ymin), hauteurs.push_back(g.ymax - g.ymin);
    std::nth_element(bases.begin(), bases.begin() + long(bases.size() / 2), bases.end());
    std::nth_element(hauteurs.begin(), hauteurs.begin() + long(hauteurs.size() / 2), hauteurs.end());
    const double base = bases[bases.size() / 2], h = hauteurs[hauteurs.size() / 2], tol = 0.15 * h;
    std::string mot;
    double fin = -1e300;
    for (const auto& g : gl) {
      if (!mot.empty() && g.xmin - fin > 0.8 * h) mots.push_back(mot), mot.clear();
      fin = g.xmax;
      std::vector<std::size_t> n;
      for (const auto* s : g.s) n.push_back(s->t->pts.size());
      std::sort(n.begin(), n.end());
      const auto est = [&](std::vector<std::size_t> v) { return n == v; };
      const bool pose = std::fabs(g.ymin - base) < tol, entier = pose && std::fabs(g.ymax - g.ymin - h) < tol;
      char c = '?';
      if (entier && est({2, 9})) c = '0';
      else if (entier && est({2, 3})) c = '1';
      else if (entier && est({7})) c = '2';
      else if (entier && est({6, 7})) c = '3';
      else if (entier && est({4})) c = '4';
      else if (entier && est({9})) c = '5';
      else if (entier && est({11})) c = LOC_SIX(*g.s[0]->t, g.ymin + 0.5 * h) ? '6' : '9';
      else if (entier && est({3})) c = '7';
      else if (entier && est({16})) c = '8';
      else if (entier && est({2, 4})) c = 'E';
      else if (pose && est({6}) && g.ymax - g.ymin < 0.3 * h) c = '.';
      else if (est({2}) && g.ymax - g.ymin < 1e-3 && g.ymin > base + 0.3 * h && g.ymin < base + 0.6 * h) c = '-';
      mot += c;
    }
    if (!mot.empty()) mots.push_back(mot);
  }
  return mots;
}

// The numbers among those words (a word of number characters, once the
// glyphs that are not are taken off its ends).
inline std::vector<double> LIRE_NOMBRES(const std::vector<essai_vues::Trait>& traits, double x0, double y0,
                                        double x1, double y1, double hmax) {
  std::vector<double> v;
  for (std::string m : LIRE_MOTS(traits, x0, y0, x1, y1, hmax)) {
    while (!m.empty() && m.front() == '?') m.erase(m.begin());
    while (!m.empty() && m.back() == '?') m.pop_back();
    if (m.empty() || m.find_first_not_of("0123456789.-+E") != std::string::npos) continue;
    try {
      v.push_back(std::stod(m));
    } catch (...) {
    }
  }
  return v;
}

}  // namespace essai_texte
