// QOR_DYN_PRODUIT_M_AU_MOD: mass times a nodal vector (see the header).
#include "Dynamique/QOR_DYN_PRODUIT_M_AU_MOD.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_DYN_PRODUIT_M_AU_MOD {

namespace {

namespace S = MP_MASSE_P_MOD;

// Reads "+MP0" and runs `produit` on it; 44170 and a zero output when the
// record is missing or unreadable. The store is emptied on every path.
template <class Produit>
void LOC_AVEC_MAGASIN(int& ier, std::span<double> F, Produit&& produit) {
  S::MASSE_P store;
  bool existe = false;
  S::MP_MASSE_P_LIRE_EN_BD(store, existe, ier);
  if (!existe || ier != 0) {
    std::fill(F.begin(), F.end(), 0.0);
    ier = DYN_SANS_MAGASIN;
  } else {
    produit(store);
  }
  S::MP_MASSE_P_VIDER(store);
}

}  // namespace

void DYN_MULT_M_AU_MAGASIN(const S::MASSE_P& store, std::span<const double> TAB_VR_U, VUES::VueK KB, VUES::VueV WB,
                           int& ier, std::span<double> TAB_FORCE_N1) {
  const S::SourceMassesMP source(store);
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_PRODUIT(&source, false, TAB_VR_U, TAB_FORCE_N1, ier, KB, WB);
}

void DYN_MULT_M_AU_EXC_MAGASIN(const S::MASSE_P& store, std::span<const double> TAB_VR_U,
                               std::span<const double> V_ALPHAK, std::span<const double> TAB_ACC, VUES::VueK KB,
                               VUES::VueV WB, int& ier, std::span<double> TAB_FORCE_N1) {
  std::array<double, 3> facteurs{};
  for (std::size_t d = 0; d < facteurs.size(); ++d) facteurs[d] = V_ALPHAK[d] * TAB_ACC[d];
  const S::SourceMassesMP source(store);
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_PRODUIT(&source, true, TAB_VR_U, TAB_FORCE_N1, ier, KB, WB, &facteurs);
}

void QOR_DYN_MULT_M_AU(std::span<const double> TAB_VR_U, VUES::VueK KB, VUES::VueV WB, int& ier,
                       std::span<double> TAB_FORCE_N1) {
  LOC_AVEC_MAGASIN(ier, TAB_FORCE_N1, [&](const S::MASSE_P& store) {
    DYN_MULT_M_AU_MAGASIN(store, TAB_VR_U, KB, WB, ier, TAB_FORCE_N1);
  });
}

void QOR_DYN_MULT_M_AU_EXC(std::span<const double> TAB_VR_U, std::span<const double> V_ALPHAK,
                           std::span<const double> TAB_ACC, VUES::VueK KB, VUES::VueV WB, int& ier,
                           std::span<double> TAB_FORCE_N1) {
  LOC_AVEC_MAGASIN(ier, TAB_FORCE_N1, [&](const S::MASSE_P& store) {
    DYN_MULT_M_AU_EXC_MAGASIN(store, TAB_VR_U, V_ALPHAK, TAB_ACC, KB, WB, ier, TAB_FORCE_N1);
  });
}

void QOR_DYN_AVEC_MASSES(const std::function<void(const QRN_NOYAU_COMPATIBILITE::SourceMasses&)>& f, int& ier) {
  std::vector<double> rien;
  LOC_AVEC_MAGASIN(ier, rien, [&](const S::MASSE_P& store) { f(S::SourceMassesMP(store)); });
}

MassesEntrainees DYN_MASSES_ENTRAINEES_MAGASIN(const QRN_NOYAU_COMPATIBILITE::SourceMasses& source, int premiere,
                                               int derniere, std::size_t ndof, VUES::VueK KB, VUES::VueV WB,
                                               int& ier) {
  ier = DYN_OK;
  MassesEntrainees m;
  const std::size_t nb = std::size_t(std::max(derniere - premiere + 1, 0));
  m.mr.assign(nb, std::vector<double>(ndof, 0.0));
  m.totales.assign(nb, 0.0);
  const std::size_t ndl = std::size_t(std::max(QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB), 1));
  std::vector<double> r(ndof);
  for (std::size_t k = 0; k < nb && ier == DYN_OK; ++k) {
    const int d = premiere + int(k);
    std::fill(r.begin(), r.end(), d == 0 ? 1.0 : 0.0);
    if (d >= 1 && std::size_t(d) <= ndl)
      for (std::size_t e = std::size_t(d - 1); e < ndof; e += ndl) r[e] = 1.0;
    QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_ENTRAINEMENT(&source, r, m.mr[k], m.totales[k], ier, KB, WB);
  }
  if (ier != DYN_OK) {
    for (auto& v : m.mr) std::fill(v.begin(), v.end(), 0.0);
    std::fill(m.totales.begin(), m.totales.end(), 0.0);
  }
  return m;
}

MassesEntrainees QOR_DYN_MASSES_ENTRAINEES(int premiere, int derniere, std::size_t ndof, VUES::VueK KB,
                                           VUES::VueV WB, int& ier) {
  MassesEntrainees m;
  std::vector<double> rien;
  LOC_AVEC_MAGASIN(ier, rien, [&](const S::MASSE_P& store) {
    m = DYN_MASSES_ENTRAINEES_MAGASIN(S::SourceMassesMP(store), premiere, derniere, ndof, KB, WB, ier);
  });
  return m;
}

}  // namespace QOR_DYN_PRODUIT_M_AU_MOD
