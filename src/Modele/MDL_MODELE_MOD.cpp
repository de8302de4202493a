// Helpers shared by the model commands.
#include "Modele/MDL_MODELE_MOD.hpp"

#include <algorithm>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MDL_MODELE_MOD {

void MDL_REPRENDRE_ETAT_RESTAURE() {
  PRS_MOD::PRS_INDEX_INVALIDER();
  std::copy(MDL_OPTIONS_CALCUL.begin(), MDL_OPTIONS_CALCUL.end(), DEC_MOD::TDM_ITDIM.v.begin());
}

void MDL_MODELE_REINITIALISER() {
  MDL_DIMENSIONS_STRUCTURE = {};
  MDL_OPTIONS_CALCUL = {};
  MDL_NB_POINTS_ETUDE = 0;
  MDL_MODE_ACTIVATION = 0;
  PRS_MOD::PRS_REINITIALISER();
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(false);
  QOR_TGA_MOD::TGA_FIXER_L0DCOL(0);
  MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB = {};
}

std::int64_t MDL_OCTETS_MAXIMA(int type_pb, std::int64_t nmax_noeuds, std::int64_t nmax_barres,
                               std::int64_t nmax_appuis) {
  const std::int64_t n = std::max<std::int64_t>(nmax_noeuds, 0), b = std::max<std::int64_t>(nmax_barres, 0),
                     s = std::max<std::int64_t>(nmax_appuis, 0);
  // Per node a number and a flag; per bar the same, a study-point count and
  // a fibre record; per support the same as a node and an uplift word.
  const std::int64_t par_noeud = 4 + 1, par_appui = 4 + 1 + 4;
  const std::int64_t par_barre = 4 + 1 + 4 + std::int64_t(sizeof(MDL_BAR_FIBRE_MOD::BAR_FIB));
  return QRN_NOYAU_COMPATIBILITE::QRN_OCTETS_STRUCTURE(type_pb, n, b, s) + par_noeud * n + par_barre * b +
         par_appui * s;
}

std::string MDL_DIMENSIONS_INCOHERENCE(std::int64_t octets_zone) {
  const auto& d = MDL_DIMENSIONS_STRUCTURE;
  auto hors = [](const char* quoi, std::int64_t v, const std::string& borne) {
    return std::string(quoi) + " " + std::to_string(v) + " (" + borne + ")";
  };
  if (d.type_pb != 0 && !QOR_TYPE_PB::PB_VALIDE(d.type_pb)) return hors("type de probleme", d.type_pb, "210, 220 ou 310");
  const int dim = QOR_TYPE_PB::PB_NB_COORD(d.type_pb), ndl = QOR_TYPE_PB::PB_NB_DDL(d.type_pb);
  if (d.dim != dim) return hors("nombre de coordonnees", d.dim, "type " + std::to_string(d.type_pb));
  if (d.ndl != ndl || d.ndl2 != ndl * (ndl + 1) / 2)
    return hors("nombre de degres de liberte", d.ndl, "type " + std::to_string(d.type_pb));
  const std::int32_t comptes[3] = {d.nb_noeuds, d.nb_barres, d.nb_appuis};
  const std::int32_t maxima[3] = {d.nmax_noeuds, d.nmax_barres, d.nmax_appuis};
  const char* noms[3] = {"nombre de noeuds", "nombre de barres", "nombre d'appuis"};
  for (int k = 0; k < 3; ++k) {
    if (comptes[k] < 0 || comptes[k] > std::max(maxima[k], 0))
      return hors(noms[k], comptes[k], "maximum " + std::to_string(maxima[k]));
    if (comptes[k] > 0 && d.type_pb == 0) return hors(noms[k], comptes[k], "sans type de probleme");
  }
  const std::int64_t octets = MDL_OCTETS_MAXIMA(d.type_pb, d.nmax_noeuds, d.nmax_barres, d.nmax_appuis);
  if (octets > octets_zone)
    return "maxima de la structure " + std::to_string(d.nmax_noeuds) + " " + std::to_string(d.nmax_barres) + " " +
           std::to_string(d.nmax_appuis) + " (" + std::to_string(octets) + " octets, memoire de calcul " +
           std::to_string(octets_zone) + ")";
  return {};
}

std::string MDL_ETAT_INCOHERENCE(std::int64_t octets_zone) {
  std::string r = MDL_DIMENSIONS_INCOHERENCE(octets_zone);
  if (!r.empty()) return r;
  auto hors = [](const char* quoi, std::int64_t v, const std::string& borne) {
    return std::string(quoi) + " " + std::to_string(v) + " (" + borne + ")";
  };
  const auto& d = MDL_DIMENSIONS_STRUCTURE;
  const int dim = QOR_TYPE_PB::PB_NB_COORD(d.type_pb), ndl = QOR_TYPE_PB::PB_NB_DDL(d.type_pb);
  // Options 1 to 3 and 14 to 16 follow from the problem type.
  const auto& o = MDL_OPTIONS_CALCUL;
  const bool options = d.type_pb == 0 ? std::all_of(o.begin(), o.end(), [](std::int32_t v) { return v == 0; })
                                      : o[0] == dim && o[1] == ndl && o[2] == ndl * (ndl + 1) / 2 &&
                                            o[13] == dim - 2 && o[14] == 2 * dim - 1 && o[15] == ndl + 1;
  if (!options) return "options de calcul du type " + std::to_string(d.type_pb);
  if (MDL_NB_POINTS_ETUDE < 0) return hors("nombre de points d'etude", MDL_NB_POINTS_ETUDE, "negatif");
  if (MDL_MODE_ACTIVATION != 0 && MDL_MODE_ACTIVATION != 1)
    return hors("mode d'activation", MDL_MODE_ACTIVATION, "0 ou 1");
  return {};
}


bool MDL_STRUCTURE_DEFINIE(std::string_view quoi, bool noeuds) {
  // A kernel structure is made only with a node and a bar among the maxima.
  const bool cadre = MDL_NB_MAX_NOEUD > 0 && MDL_NB_MAX_BAR > 0 && MDL_IND_PB() != 0 && MDL_NB_DDL > 0;
  if (cadre && (!noeuds || MDL_NB_NOEUD > 0)) return true;
  QORERR_MOD::QORERR_SIGNALER(1144, 0, 0, std::string(cadre ? " (aucun noeud) : " : " (STRUCTURE et OPTIONS d'abord) : ") + std::string(quoi));
  return false;
}

std::vector<double> MDL_LISTE_LUE(VUES::VueV VA) {
  std::vector<double> v;
  MDL_LISTE_LUE(VA, v);
  return v;
}

void MDL_LISTE_LUE(VUES::VueV VA, std::vector<double>& v) {
  const std::int32_t n = DEC_MOD::DEC_LISTE_NB();
  const std::int32_t o = DEC_MOD::DEC_LISTE_ORIGINE();
  v.resize(std::size_t(n > 0 ? n : 0));
  for (std::int32_t k = 0; k < n; ++k) v[std::size_t(k)] = VA.lire(o + k);
}

bool MDL_CREER_BARRE(std::int32_t num_ext, std::int32_t& num_int) {
  if (MDL_NB_BAR >= MDL_NB_MAX_BAR) return false;
  num_int = ++MDL_NB_BAR;
  PRS_MOD::PRS_FIXER_NUM_BAR(num_int, num_ext);
  PRS_MOD::PRS_FIXER_ACTIF_BAR(num_int, MDL_CREATION_ACTIVE());
  return true;
}

bool MDL_CREER_NOEUD_INACTIF(std::int32_t num_ext, std::int32_t& num_int) {
  if (MDL_NB_NOEUD >= MDL_NB_MAX_NOEUD) return false;
  num_int = ++MDL_NB_NOEUD;
  PRS_MOD::PRS_FIXER_NUM_NOEUD(num_int, num_ext);
  PRS_MOD::PRS_FIXER_ACTIF_NOEUD(num_int, false);
  return true;
}

std::string MDL_NOEUD_AU_DELA_DU_MAXIMUM(std::int32_t num_ext) {
  return " : noeud " + std::to_string(num_ext) + " (" + std::to_string(MDL_NB_MAX_NOEUD) +
         " au plus, premier nombre de STRUCTURE)";
}

void MDL_LIRE_LOI_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, LoiBarre& l) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  // The facade's read clears every output before it fills them (g2 only
  // for a foundation law, the one law that uses it).
  QRN::QRN_CARA_RDM_BAR(0, barre, l.type, l.modules, l.g1, l.g2, l.special, l.tab_special, WB, KB, l.ier);
  if (l.ier == QRN::CAR_SANS_CARAS || l.type[0] == 0) l.type.fill(0);
}

LoiBarre MDL_LIRE_LOI_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB) {
  LoiBarre l;
  MDL_LIRE_LOI_BARRE(barre, WB, KB, l);
  return l;
}

}  // namespace MDL_MODELE_MOD
