// BEK_INP_MOD: input devices and requests of the drawing layer (see the
// header).
#include "bekpro/BEK_INP_MOD.hpp"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Gkspro/GKSENAPI_MOD.hpp"
#include "Gkspro/GKSENUNI_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "bekpro/BEK_MSG_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace BEK_INP_MOD {

Saisie BEK_INP_G;

namespace {

using namespace BEK_MSG_MOD;
auto& S = BEK_INP_G;

std::size_t I(int n) { return std::size_t(n); }

// The workstation of the current transformation (0 when none is open).
int POSTE_COURANT() {
  const auto& t = BEK_TRNS_MOD::BEK_TRNS_G;
  return t.TRANSF_COURANTE >= 1 ? t.POSTE[I(t.TRANSF_COURANTE)] : 0;
}

// Length without trailing blanks, at most 256.
int LONGUEUR(std::string_view s) {
  const std::size_t n = s.find_last_not_of(' ');
  return n == std::string_view::npos ? 0 : int(std::min<std::size_t>(n + 1, LONG_CHAINE));
}

// s cut or padded with blanks to 256 characters.
std::string CHAINE_256(std::string_view s) {
  std::string r(s.substr(0, LONG_CHAINE));
  r.resize(LONG_CHAINE, ' ');
  return r;
}

// A data record packed from its integers, reals and strings (each with its
// length); ldr its number of lines. A record the packer refuses is reported
// and ldr is -1.
std::vector<GKSPUP_MOD::Ligne> ENREGISTREMENT(const std::vector<int>& ia, const std::vector<float>& ra,
                                              const std::vector<std::string>& chaines, const std::vector<int>& lg,
                                              int& ldr) {
  std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(MAX_LIGNES_ENREG);
  int erreur = 0;
  ldr = 0;
  GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(int(ia.size()), ia.data(), int(ra.size()), ra.data(), int(chaines.size()),
                                           lg.data(), chaines.data(), MAX_LIGNES_ENREG, erreur, ldr, l.data());
  if (erreur != 0) {
    BEK_MSG_P_FX_ERREUR_BEK(erreur);
    ldr = -1;
  }
  return l;
}

struct Zone {
  float xmin, xmax, ymin, ymax;
};
Zone ZONE(int d) {
  BEK_INP_I_P_INIT_ZONE_ECHO(d);
  return {S.ZONE_ECHO_X_MIN[I(d)], S.ZONE_ECHO_X_MAX[I(d)], S.ZONE_ECHO_Y_MIN[I(d)], S.ZONE_ECHO_Y_MAX[I(d)]};
}

void FX_ZONE(int proc, int d, float xmin, float xmax, float ymin, float ymax) {
  BEK_MSG_P_FX_PROC_BEK(proc);
  S.ZONE_ECHO_X_MIN[I(d)] = xmin;
  S.ZONE_ECHO_X_MAX[I(d)] = xmax;
  S.ZONE_ECHO_Y_MIN[I(d)] = ymin;
  S.ZONE_ECHO_Y_MAX[I(d)] = ymax;
  S.ZONE_VIDE[I(d)] = false;
}

// A setting stored in entry k of its table (a device's, or an input colour's).
void FX_ENTIER(int proc, std::span<int> table, int k, int v) {
  BEK_MSG_P_FX_PROC_BEK(proc);
  table[I(k)] = v;
}

// A device chosen: stored, and its kernel device set to request mode with
// echo on, on the workstation of the current transformation (none open:
// stored only).
void FX_APPAREIL(int proc, int d, int n, void (*mode)(int, int, int, int)) {
  FX_ENTIER(proc, S.APPAREIL_ENTREE, d, n);
  const int poste = POSTE_COURANT();
  if (poste >= 1) mode(poste, n, 0, 1);
}

}  // namespace

void BEK_INP_P_INIT_ZONES_ECHO() {
  S.ZONE_ECHO_X_MIN.fill(0);
  S.ZONE_ECHO_X_MAX.fill(0);
  S.ZONE_ECHO_Y_MIN.fill(0);
  S.ZONE_ECHO_Y_MAX.fill(0);
}

void BEK_INP_P_INIT_ATTRIBUTS_SAISIE() {
  S.MODE_SAISIE.fill(0);
  S.APPAREIL_ENTREE.fill(1);
  S.TYPE_ECHO.fill(-1);
  S.ZONE_VIDE.fill(true);
  S.COULEUR_ENTREE.fill(7);
  S.COULEUR_ENTREE[1] = S.COULEUR_ENTREE[2] = S.COULEUR_ENTREE[4] = 3840;
  S.COULEUR_ENTREE[5] = 2055;
  S.COULEUR_ENTREE[11] = 3840;
  S.ZONE_GRAPHIQUE_VALEUR = {0.08f, 0.06f, 0.0f};
  S.POSITION_DIGITAL_POINT = {0.0f, 1.0f};
  S.TAILLE_CADRE_MOBILE_POINT = {0.04f, 0.06f};
  for (std::string& s : S.CHAINES_ENTREE_VALEUR) s = CHAINE_256("");
  for (std::string& s : S.CHAINES_ENTREE_DIGITAL) s = CHAINE_256("");
}

// ---- settings ------------------------------------------------------------------------

void BEK_FX_APPAREIL_ENTREE_MENU(int n) {
  FX_APPAREIL(PROC_ENTREE_MENU, MENU, n, GKSENAPI_MOD::GKS_FX_MODE_ENTREE_CHOIX);
}
void BEK_FX_TYPE_ECHO_MENU(int type) { FX_ENTIER(PROC_ENTREE_MENU + 1, S.TYPE_ECHO, MENU, type); }
void BEK_FX_ZONE_ECHO_MENU(float a, float b, float c, float d) { FX_ZONE(PROC_ENTREE_MENU + 2, MENU, a, b, c, d); }
void BEK_FX_MODE_SAISIE_MENU(int mode) { FX_ENTIER(PROC_ENTREE_MENU + 3, S.MODE_SAISIE, MENU, mode); }
void BEK_FX_COULEUR_ENTREE_MENU(int couleur) {
  FX_ENTIER(PROC_ENTREE_MENU + 4, S.COULEUR_ENTREE, 1, couleur);
}

void BEK_FX_APPAREIL_ENTREE_TEXTE(int n) {
  FX_APPAREIL(PROC_ENTREE_TEXTE, TEXTE, n, GKSENAPI_MOD::GKS_FX_MODE_ENTREE_TEXTE);
}
void BEK_FX_TYPE_ECHO_TEXTE(int type) { FX_ENTIER(PROC_ENTREE_TEXTE + 1, S.TYPE_ECHO, TEXTE, type); }
void BEK_FX_ZONE_ECHO_TEXTE(float a, float b, float c, float d) { FX_ZONE(PROC_ENTREE_TEXTE + 2, TEXTE, a, b, c, d); }
void BEK_FX_MODE_SAISIE_TEXTE(int mode) { FX_ENTIER(PROC_ENTREE_TEXTE + 3, S.MODE_SAISIE, TEXTE, mode); }
void BEK_FX_COULEUR_ENTREE_TEXTE(int couleur) {
  FX_ENTIER(PROC_ENTREE_TEXTE + 4, S.COULEUR_ENTREE, 2, couleur);
}

void BEK_FX_APPAREIL_ENTREE_VALEUR(int n) {
  FX_APPAREIL(PROC_ENTREE_VALEUR, VALEUR, n, GKSENAPI_MOD::GKS_FX_MODE_ENTREE_VALEUR);
}
void BEK_FX_TYPE_ECHO_VALEUR(int type) { FX_ENTIER(PROC_ENTREE_VALEUR + 1, S.TYPE_ECHO, VALEUR, type); }
void BEK_FX_ZONE_ECHO_VALEUR(float a, float b, float c, float d) {
  FX_ZONE(PROC_ENTREE_VALEUR + 2, VALEUR, a, b, c, d);
}
void BEK_FX_MODE_SAISIE_VALEUR(int mode) { FX_ENTIER(PROC_ENTREE_VALEUR + 3, S.MODE_SAISIE, VALEUR, mode); }
void BEK_FX_COULEUR_ENTREE_VALEUR(int couleur) {
  FX_ENTIER(PROC_ENTREE_VALEUR + 4, S.COULEUR_ENTREE, 4, couleur);
}
void BEK_FX_COULEUR_GRAPHIQUE_VALEUR(int couleur) {
  FX_ENTIER(PROC_ENTREE_VALEUR + 5, S.COULEUR_ENTREE, 5, couleur);
}
void BEK_FX_ZONE_GRAPHIQUE_VALEUR(float a, float b, float c) {
  BEK_MSG_P_FX_PROC_BEK(PROC_ENTREE_VALEUR + 6);
  S.ZONE_GRAPHIQUE_VALEUR = {a, b, c};
}
void BEK_FX_FORMAT_VALEUR(std::string_view f1, std::string_view f2, std::string_view f3) {
  BEK_MSG_P_FX_PROC_BEK(PROC_ENTREE_VALEUR + 7);
  S.CHAINES_ENTREE_VALEUR[2] = CHAINE_256(f1);
  S.CHAINES_ENTREE_VALEUR[3] = CHAINE_256(f2);
  S.CHAINES_ENTREE_VALEUR[4] = CHAINE_256(f3);
}

void BEK_FX_APPAREIL_ENTREE_POINT(int n) {
  FX_APPAREIL(PROC_ENTREE_POINT, POINT, n, GKSENAPI_MOD::GKS_FX_MODE_ENTREE_POINT);
}
void BEK_FX_TYPE_ECHO_POINT(int type) { FX_ENTIER(PROC_ENTREE_POINT + 1, S.TYPE_ECHO, POINT, type); }
void BEK_FX_ZONE_ECHO_POINT(float a, float b, float c, float d) { FX_ZONE(PROC_ENTREE_POINT + 2, POINT, a, b, c, d); }
void BEK_FX_MODE_SAISIE_POINT(int mode) { FX_ENTIER(PROC_ENTREE_POINT + 3, S.MODE_SAISIE, POINT, mode); }

void BEK_INP_I_P_INIT_ZONE_ECHO(int d) {
  if (!S.ZONE_VIDE[I(d)]) return;
  const int w = POSTE_COURANT();
  const auto& p = BEK_TRNS_MOD::BEK_POST_G;
  S.ZONE_ECHO_X_MIN[I(d)] = S.ZONE_ECHO_Y_MIN[I(d)] = 0;
  S.ZONE_ECHO_X_MAX[I(d)] = p.LARGEUR_EN_METRES[I(w)];
  S.ZONE_ECHO_Y_MAX[I(d)] = p.HAUTEUR_EN_METRES[I(w)];
}

// ---- requests --------------------------------------------------------------------------

void BEK_SAISIR_MENU(std::span<const std::string> menu, int n, int& choix, int& statut) {
  BEK_MSG_P_FX_PROC_BEK(PROC_SAISIR_MENU);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  const int f = S.MODE_SAISIE[MENU] & 1;
  int c = std::max(n, 0);
  const int tenus = std::max(int(menu.size()) - f, 0);
  if (c > MAX_ARTICLES || c > tenus) {
    c = std::min({c, MAX_ARTICLES, tenus});
    BEK_MSG_P_FX_ERREUR_BEK(ERR_TROP_D_ARTICLES);
  }
  if (choix <= 0) choix = 1;
  if (choix > c) choix = c;
  std::vector<std::string> chaines(menu.begin(), menu.begin() + std::min(c + f, int(menu.size())));
  std::vector<int> lg;
  lg.reserve(chaines.size());
  for (const std::string& s : chaines) lg.push_back(LONGUEUR(s));
  int ldr = 0;
  const auto rec = ENREGISTREMENT({S.MODE_SAISIE[MENU], S.COULEUR_ENTREE[1]}, {}, chaines, lg, ldr);
  if (ldr < 0) return;
  const Zone z = ZONE(MENU);
  const int poste = POSTE_COURANT(), app = S.APPAREIL_ENTREE[MENU];
  GKSENAPI_MOD::GKS_INIT_ENTREE_CHOIX(poste, app, 1, choix, S.TYPE_ECHO[MENU], z.xmin, z.xmax, z.ymin, z.ymax, ldr,
                                      rec.data());
  // A menu the kernel refused (its error said) is not awaited: -1, no
  // request took place.
  if (GKSMSG_MOD::F_ERREUR_GKS() != 0) {
    statut = -1;
    return;
  }
  GKSENAPI_MOD::GKS_ATTENDRE_CHOIX(poste, app, statut, choix);
}

void BEK_SAISIR_TEXTE(std::string_view invite, int longueur_max, std::string& texte, int& longueur, int& statut) {
  BEK_MSG_P_FX_PROC_BEK(PROC_SAISIR_TEXTE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  const int f = S.MODE_SAISIE[TEXTE] & 1;
  std::vector<std::string> chaines;
  std::vector<int> lg;
  if (f == 1) {
    chaines.emplace_back(invite.substr(0, LONG_CHAINE));
    lg.push_back(LONGUEUR(invite));
  }
  int ldr = 0;
  const auto rec = ENREGISTREMENT({S.MODE_SAISIE[TEXTE], S.COULEUR_ENTREE[2]}, {}, chaines, lg, ldr);
  if (ldr < 0) return;
  const Zone z = ZONE(TEXTE);
  const int tampon = std::min(longueur_max, LONG_CHAINE);
  longueur = std::clamp(longueur, 0, int(texte.size()));
  const int poste = POSTE_COURANT(), app = S.APPAREIL_ENTREE[TEXTE];
  GKSENAPI_MOD::GKS_INIT_ENTREE_TEXTE(poste, app, longueur, texte, S.TYPE_ECHO[TEXTE], z.xmin, z.xmax, z.ymin, z.ymax,
                                      tampon, longueur + 1, ldr, rec.data());
  GKSENAPI_MOD::GKS_ATTENDRE_TEXTE(poste, app, statut, longueur, texte);
}

void BEK_INP_I_P_FX_TABLE_ECHO_POINT(int e, std::array<int, 11>& entiers, std::array<float, 4>& reels, int& nr) {
  entiers[0] = S.MODE_SAISIE[POINT];
  std::array<bool, 11> allume{};
  int reste = e;
  for (int i = 10, poids = 512; i >= 1; --i, poids /= 2) {
    allume[I(i)] = reste >= poids;
    entiers[I(i)] = allume[I(i)] ? S.COULEUR_ENTREE[I(i + 5)] : -1;
    if (allume[I(i)]) reste -= poids;
  }
  // The digital read-out (element 6) and the moving frame (element 8) carry
  // two reals each, in that order.
  nr = 0;
  if (allume[6]) {
    reels[I(nr++)] = S.POSITION_DIGITAL_POINT[0];
    reels[I(nr++)] = S.POSITION_DIGITAL_POINT[1];
  }
  if (allume[8]) {
    reels[I(nr++)] = S.TAILLE_CADRE_MOBILE_POINT[0];
    reels[I(nr++)] = S.TAILLE_CADRE_MOBILE_POINT[1];
  }
}

void BEK_SAISIR_POINT(std::string_view titre, float& x, float& y, int& t, int& statut) {
  BEK_MSG_P_FX_PROC_BEK(PROC_SAISIR_POINT);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  const int e = S.TYPE_ECHO[POINT];
  int pet = e, ldr = 0;
  std::vector<GKSPUP_MOD::Ligne> rec;
  if (e > 0) {
    std::array<int, 11> entiers{};
    std::array<float, 4> reels{};
    int nr = 0;
    BEK_INP_I_P_FX_TABLE_ECHO_POINT(e, entiers, reels, nr);
    std::vector<std::string> chaines;
    std::vector<int> lg;
    if ((S.MODE_SAISIE[POINT] & 1) == 1) {
      const int l = LONGUEUR(titre);
      if (l > 0) S.CHAINES_ENTREE_DIGITAL[1] = CHAINE_256(titre);
      chaines.push_back(S.CHAINES_ENTREE_DIGITAL[1]);
      lg.push_back(l);
    }
    rec = ENREGISTREMENT(std::vector<int>(entiers.begin(), entiers.end()),
                         std::vector<float>(reels.begin(), reels.begin() + nr), chaines, lg, ldr);
    if (ldr < 0) return;
    pet = -100;
  }
  const Zone z = ZONE(POINT);
  const int poste = POSTE_COURANT(), app = S.APPAREIL_ENTREE[POINT];
  GKSENAPI_MOD::GKS_INIT_ENTREE_POINT(poste, app, t, x, y, pet, z.xmin, z.xmax, z.ymin, z.ymax, ldr,
                                      rec.empty() ? nullptr : rec.data());
  BEK_TRNS_MOD::BEK_TRNS_P_ADAPTE_PRIORITE();
  GKSENAPI_MOD::GKS_ATTENDRE_POINT(poste, app, statut, t, x, y);
}

void BEK_SAISIR_VALEUR(std::string_view titre, float bas, float haut, float& valeur, int& statut) {
  BEK_MSG_P_FX_PROC_BEK(PROC_SAISIR_VALEUR);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  const int f = S.MODE_SAISIE[VALEUR] & 1;
  std::array<int, 5> lgs{};
  if (f == 1) {
    S.CHAINES_ENTREE_VALEUR[1] = CHAINE_256(titre);
    lgs[1] = LONGUEUR(titre);
  }
  for (int k = 2; k <= 4; ++k) lgs[I(k)] = LONGUEUR(S.CHAINES_ENTREE_VALEUR[I(k)]);
  int n = 0;
  for (int k = 4; k >= 1 && n == 0; --k)
    if (lgs[I(k)] != 0) n = k;
  if (n == 0) n = f;
  std::vector<std::string> chaines;
  std::vector<int> lg;
  for (int k = 1; k <= n; ++k) {
    chaines.push_back(lgs[I(k)] == 0 ? std::string() : S.CHAINES_ENTREE_VALEUR[I(k)]);
    lg.push_back(lgs[I(k)]);
  }
  const auto& g = S.ZONE_GRAPHIQUE_VALEUR;
  int ldr = 0;
  const auto rec = ENREGISTREMENT({S.MODE_SAISIE[VALEUR], S.COULEUR_ENTREE[4], S.COULEUR_ENTREE[5]},
                                  {g[0], g[1], g[2]}, chaines, lg, ldr);
  if (ldr < 0) return;
  const Zone z = ZONE(VALEUR);
  const float lo = std::min(bas, haut), hi = std::max(bas, haut);
  valeur = std::clamp(valeur, lo, hi);
  const int poste = POSTE_COURANT(), app = S.APPAREIL_ENTREE[VALEUR];
  GKSENAPI_MOD::GKS_INIT_ENTREE_VALEUR(poste, app, valeur, S.TYPE_ECHO[VALEUR], z.xmin, z.xmax, z.ymin, z.ymax, lo, hi,
                                       ldr, rec.data());
  GKSENAPI_MOD::GKS_ATTENDRE_VALEUR(poste, app, statut, valeur);
}

static_assert(std::is_same_v<EchoUtilisateur, GKSENUNI_MOD::EchoUtilisateur> &&
              std::is_same_v<AfficherUtilisateur, GKSENUNI_MOD::AfficherUtilisateur>);

void BEK_FX_ECHO_UTILISATEUR(EchoUtilisateur calculer, AfficherUtilisateur afficher, void* contexte) {
  GKSENUNI_MOD::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(calculer, afficher, contexte);
}

void BEK_FX_TYPE_COORDONNEES_ECHO(int type) { GKSSORT_MOD::GKS_FX_TYPE_COORDONNEES(type); }

}  // namespace BEK_INP_MOD
