// Typed transfer interface: shapes arguments into contiguous runs for the
// engine's transfer primitives, and the guards that close on every path.
#include "Veld/VLD_MODULE.hpp"

#include <algorithm>
#include <memory>

#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace VLD_MODULE {
namespace {

bool VLD_CONTIGU(std::int64_t n1, std::int64_t pas1, std::int64_t n2, std::int64_t pas2) {
  return (pas1 == 1 && (n2 <= 1 || pas2 == n1)) || n1 <= 0 || n2 <= 0;
}

// Transfers a section of values that need a conversion (logicals,
// characters): directly when contiguous, otherwise through a contiguous copy
// taken in element order and copied back afterwards (in every mode; in
// writing it rewrites the same values).
template <class T, class Primitive>
void VLD_TRANSFERT_SECTION(T* base, std::int64_t n1, std::int64_t pas1, std::int64_t n2,
                           std::int64_t pas2, int& ier, Primitive primitive) {
  n1 = std::max<std::int64_t>(n1, 0);
  n2 = std::max<std::int64_t>(n2, 0);
  const std::int64_t n = n1 * n2;
  if (VLD_CONTIGU(n1, pas1, n2, pas2)) {
    primitive(base, std::int32_t(n), ier);
    return;
  }
  auto copie = std::make_unique<T[]>(std::size_t(n));  // a failed read gives zeros past it
  for (std::int64_t j = 0, k = 0; j < n2; ++j)
    for (std::int64_t i = 0; i < n1; ++i, ++k) copie[std::size_t(k)] = base[i * pas1 + j * pas2];
  primitive(copie.get(), std::int32_t(n), ier);
  for (std::int64_t j = 0, k = 0; j < n2; ++j)
    for (std::int64_t i = 0; i < n1; ++i, ++k) base[i * pas1 + j * pas2] = copie[std::size_t(k)];
}

// Integers and reals, stored as they lie: a section goes word for word
// between the values and the engine, with no copy of the whole.
template <class T, class Primitive>
void VLD_TRANSFERT_SECTION_MOTS(T* base, std::int64_t n1, std::int64_t pas1, std::int64_t n2,
                                std::int64_t pas2, int& ier, int code, Primitive primitive) {
  if (VLD_CONTIGU(n1, pas1, n2, pas2)) {
    primitive(base, std::int32_t(std::max<std::int64_t>(n1, 0) * std::max<std::int64_t>(n2, 0)), ier);
    return;
  }
  VK_TRANSFERT_SECTION(code, int(sizeof(T)), reinterpret_cast<std::byte*>(base), n1, pas1, n2, pas2,
                       ier);
}

}  // namespace

bool NUMERO_POSSIBLE(std::int64_t numero) {
  return numero >= 1 && numero <= VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;
}

bool COMPTE_VALIDE(std::int32_t nb, std::int64_t mots) {
  const std::int64_t w = std::max<std::int64_t>(VLD_COM_MOD::VLD902_NB_POS_1_ENREG, 1);
  const std::int64_t capacite = std::int64_t(VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC) * w;
  return nb <= 0 || std::int64_t(nb) * std::max<std::int64_t>(mots, 1) <= capacite;
}

bool ETENDUES_VALIDES(std::initializer_list<std::int32_t> etendues, std::int64_t mots) {
  std::int64_t m = std::max<std::int64_t>(mots, 1);
  for (std::int32_t e : etendues) {
    if (!COMPTE_VALIDE(e, m)) return false;
    m *= std::max(e, 1);
  }
  return true;
}

void VELD_OUVRIR_CONNEXION(int nbase, int connexion, std::string_view nom, int& ier) {
  VLD_OUVERTURE_CONNEXION(nbase, connexion, nom, int(nom.size()), ier);
}

void GEN_TRANSFERT_INT_TAB(Tableau1<std::int32_t> t, int& ier) {
  VLD_TRANSFERT_SECTION_MOTS(t.base, t.n, t.pas, 1, 0, ier, VLD_COM_MOD::PRIM_TRANSFERT_ENTIER, VLD_TRANSFERT_ENTIER);
}

void GEN_TRANSFERT_INT_TAB_2(Tableau2<std::int32_t> t, int& ier) {
  VLD_TRANSFERT_SECTION_MOTS(t.base, t.n1, t.pas1, t.n2, t.pas2, ier, VLD_COM_MOD::PRIM_TRANSFERT_ENTIER,
                             VLD_TRANSFERT_ENTIER);
}

void GEN_TRANSFERT_REELD_TAB(Tableau1<double> t, int& ier) {
  VLD_TRANSFERT_SECTION_MOTS(t.base, t.n, t.pas, 1, 0, ier, VLD_COM_MOD::PRIM_TRANSFERT_REEL_D, VLD_TRANSFERT_REEL_D);
}

void GEN_TRANSFERT_REELD_TAB_2(Tableau2<double> t, int& ier) {
  VLD_TRANSFERT_SECTION_MOTS(t.base, t.n1, t.pas1, t.n2, t.pas2, ier, VLD_COM_MOD::PRIM_TRANSFERT_REEL_D,
                             VLD_TRANSFERT_REEL_D);
}

void GEN_TRANSFERT_LOGIC_TAB(Tableau1<bool> t, int& ier) {
  VLD_TRANSFERT_SECTION(t.base, t.n, t.pas, 1, 0, ier, VLD_TRANSFERT_LOGIQUE);
}

void GEN_TRANSFERT_LOGIC_TAB(std::vector<bool>& t, int& ier) {
  // Packed bits: through an array of logicals.
  const std::size_t n = t.size();
  auto copie = std::make_unique<bool[]>(n);
  for (std::size_t k = 0; k < n; ++k) copie[k] = t[k];
  VLD_TRANSFERT_LOGIQUE(copie.get(), std::int32_t(n), ier);
  for (std::size_t k = 0; k < n; ++k) t[k] = copie[k];
}

void GEN_TRANSFERT_CHAINE(std::string& s, int& ier) {
  VLD_TRANSFERT_CARACTERE(s.data(), std::int32_t(s.size()), ier);
}

void GEN_TRANSFERT_CARA_TAB(Tableau1<char> t, int& ier) {
  VLD_TRANSFERT_SECTION(t.base, t.n, t.pas, 1, 0, ier, VLD_TRANSFERT_CARACTERE);
}

void VELD_SAUT_LECTURE(int type, std::int32_t n, int& ier) { VLD_SAUT_EN_LECTURE(type, n, ier); }

void GEN_TRANSFERT_INT_TAB(VUES::VueK vue, std::int64_t i, std::int32_t n, int& ier) {
  // The views copy bytes: the engine moves the words straight from the block.
  if (n > 0) (void)vue.adresse(i + n);
  VLD_TRANSFERT_ENTIER(n > 0 ? reinterpret_cast<std::int32_t*>(vue.adresse(i)) : nullptr, n, ier);
}

void GEN_TRANSFERT_REELD_TAB(VUES::VueV vue, std::int64_t i, std::int32_t n, int& ier) {
  if (n > 0) (void)vue.adresse(i + n);
  VLD_TRANSFERT_REEL_D(n > 0 ? reinterpret_cast<double*>(vue.adresse(i)) : nullptr, n, ier);
}

// ---- guards --------------------------------------------------------------------------------

GardeConnexion::~GardeConnexion() {
  if (connexion_ == 0) return;
  const auto erreur = VLD_COM_MOD::VLD_COM_SAUVER_ERREUR();
  int ier = 0;
  if (VLD_COM_MOD::VLD_SE_ACCES != VLD_COM_MOD::ACCES_AUCUN &&
      VLD_COM_MOD::VLD_SE_CONNEXION == connexion_)
    VLD_ABANDON_S_ENTITE(ier);
  if (VLD_COM_MOD::VLD904_CONACT[std::size_t(connexion_)] == 1)
    VLD_FERMETURE_CONNEXION(connexion_, ier);
  VLD_COM_MOD::VLD_COM_RESTAURER_ERREUR(erreur);
}

void GardeConnexion::fermer(int& ier) {
  const int c = connexion_;
  connexion_ = 0;
  VLD_FERMETURE_CONNEXION(c, ier);
}

GardeSousEntite::~GardeSousEntite() {
  if (fait_ || VLD_COM_MOD::VLD_SE_ACCES == VLD_COM_MOD::ACCES_AUCUN) return;
  const auto erreur = VLD_COM_MOD::VLD_COM_SAUVER_ERREUR();
  int ier = 0;
  VLD_ABANDON_S_ENTITE(ier);
  VLD_COM_MOD::VLD_COM_RESTAURER_ERREUR(erreur);
}

void GardeSousEntite::valider(int& ier) {
  fait_ = true;
  VLD_FERMETURE_S_ENTITE(ier);
}

void GardeSousEntite::valider_en_gardant_la_suite(int& ier) {
  fait_ = true;
  VLD_FERMETURE_S_ENTITE_PARTIELLE(ier);
}

}  // namespace VLD_MODULE
