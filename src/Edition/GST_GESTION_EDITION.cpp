// Listing pages: reservation of lines, page header, local titles.
#include "Edition/GST_GESTION_EDITION.hpp"

#include <algorithm>
#include <ctime>
#include <vector>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GST_GESTION_EDITION {

std::string MAIN_SOCIETE(12, ' ');

namespace {

struct Etat {
  int unite = UNITES_MOD::UNITE_CONSOLE;
  int lg_page = GST_LG_PAGE_DEFAUT;
  int nb_lignes = 0;
  int num_page = 0;
  int pagination = 1;
  int nb_apres_titre = 0;
  int lg_ligne = GST_LG_LIGNE_DEFAUT;
  int car_saut = GST_CAR_SAUT_PAGE;
  int valeur1 = 17;
  bool entete_due = true;
  std::vector<std::string> titres;  // local title lines 1..n
  std::string titre_general;
  int zone_titres = 0;          // start of the titles' zone in CAR, 0: none
  int lg_titre_general_lu = 0;  // general title length of a restored state
  std::string version = "24";
  std::string date;  // fixed date and time, empty: the clock
};

Etat E;

std::string GST_DATE_HEURE() {
  if (!E.date.empty()) return E.date;
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M", &tm);
  return buf;
}

// Places s in a line of blanks from column col (1-based), cut at the width.
void GST_PLACER(std::string& ligne, int col, std::string_view s) {
  if (col < 1) col = 1;
  for (size_t i = 0; i < s.size() && col - 1 + int(i) < int(ligne.size()); ++i) ligne[size_t(col - 1) + i] = s[i];
}

// The header lines of page E.num_page.
std::vector<std::string> GST_LIGNES_ENTETE() {
  const int L = E.lg_ligne;
  std::string l1(size_t(L), ' ');
  GST_PLACER(l1, 2, MAIN_SOCIETE);
  const std::string prog = "PROGRAMME QOR Version " + E.version;
  GST_PLACER(l1, std::max(15, (L - int(prog.size())) / 2 + 1), prog);
  const std::string droite = GST_DATE_HEURE() + "  - Page" + FMT_FORTRAN_MOD::FMT_I(E.num_page, 5);
  GST_PLACER(l1, std::max(1, L - int(droite.size()) + 1), droite);
  l1.erase(l1.find_last_not_of(' ') + 1);
  std::string l2;
  if (!E.titre_general.empty()) {
    l2.assign(size_t(L), ' ');
    const int largeur = L - 25;
    GST_PLACER(l2, 13 + (largeur - int(E.titre_general.size())) / 2, E.titre_general);
    l2.erase(l2.find_last_not_of(' ') + 1);
  }
  if (E.car_saut > 0 && E.unite != UNITES_MOD::UNITE_CONSOLE) l1.insert(0, 1, char(E.car_saut));
  return {l1, l2, std::string(GST_LIGNE_UNITES)};
}

void GST_ECRIRE(std::string_view l) { UNITES_MOD::ECRIRE_LIGNE(E.unite, l); }

// Local title line as written: one blank, then its characters.
void GST_ECRIRE_TITRES(int de, int a) {
  for (int k = de; k <= a; ++k) {
    const std::string& t = E.titres[size_t(k - 1)];
    GST_ECRIRE(t.empty() ? std::string() : " " + t);
  }
}

void GST_NOUVELLE_PAGE() {
  ++E.num_page;
  E.nb_lignes = 0;
  E.entete_due = false;
  for (const std::string& l : GST_LIGNES_ENTETE()) GST_ECRIRE(l);
  GST_ECRIRE_TITRES(1, int(E.titres.size()));
  E.nb_lignes = int(E.titres.size());
}

}  // namespace

void GST_INITIALISER() {
  const std::string version = E.version;
  E = Etat{};
  E.version = version;
}

void GST_FIXER_VERSION(std::string_view version) { E.version = std::string(version); }
void GST_FIXER_DATE(std::string_view date_heure) { E.date = std::string(date_heure); }
void GST_FIXER_LG_PAGE(int n) { E.lg_page = std::max(n, 1); }

std::array<std::int32_t, 15> GST_ETAT() {
  return {E.unite,    E.lg_page,  E.nb_lignes, E.num_page,          E.pagination,
          E.nb_apres_titre, int(E.titres.size()), E.lg_ligne, E.car_saut, E.valeur1,
          E.entete_due ? 1 : 0, int(E.titre_general.size()), E.zone_titres, 0, 0};
}

void GST_FIXER_ETAT(const std::array<std::int32_t, 15>& t) {
  E.unite = t[0];
  E.lg_page = std::max(t[1], 1);
  E.nb_lignes = t[2];
  E.num_page = t[3];
  E.pagination = t[4];
  E.nb_apres_titre = t[5];
  E.titres.resize(size_t(std::clamp(t[6], 0, GST_NB_MAX_TITRES)));
  E.lg_ligne = std::clamp(t[7], 26, GST_LG_LIGNE_MAX);
  E.car_saut = t[8];
  E.valeur1 = t[9];
  E.entete_due = t[10] != 0;
  E.lg_titre_general_lu = std::clamp(t[11], 0, GST_LG_LIGNE_MAX);
  E.zone_titres = std::max(t[12], 0);
}

void GST_TITRES_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier) {
  ier = GST_OK;
  const bool zone = E.zone_titres >= 1 && E.zone_titres + GST_LG_ZONE_TITRES - 1 <= CAR.sommet;
  if (!zone && E.titre_general.empty() && E.titres.empty()) {
    E.zone_titres = 0;  // nothing to keep: no zone taken
    return;
  }
  if (E.zone_titres < 1 || E.zone_titres + GST_LG_ZONE_TITRES - 1 > CAR.sommet) {
    std::int32_t debut = 0;
    int st = 0;
    QOR_ALLOCATION_TAB_CAR(1, GST_LG_ZONE_TITRES, debut, st);
    if (st != 0) {
      E.zone_titres = 0;
      ier = GST_MEMOIRE_CAR;
      return;
    }
    E.zone_titres = debut;
  }
  CAR.effacer(E.zone_titres, GST_LG_ZONE_TITRES);
  CAR.ecrire(E.zone_titres, E.titre_general);
  for (std::size_t k = 0; k < E.titres.size(); ++k) {
    const std::int32_t debut = E.zone_titres + GST_LG_LIGNE_MAX + std::int32_t(k) * (4 + GST_LG_LIGNE_MAX);
    const std::string& t = E.titres[k];
    CAR.ecrire(debut, FMT_FORTRAN_MOD::FMT_I(int(t.size()), 4));
    CAR.ecrire(debut + 4, t);
  }
}

void GST_TITRES_DEPUIS_CAR(const CAR_MOD::TabCar& CAR) {
  if (E.zone_titres < 1 || E.zone_titres + GST_LG_ZONE_TITRES - 1 > CAR.sommet) {
    // A state saved without titles: none come back.
    E.titre_general.clear();
    for (auto& t : E.titres) t.clear();
    E.zone_titres = 0;
    return;
  }
  E.titre_general = std::string(CAR.texte(E.zone_titres, E.lg_titre_general_lu));
  for (std::size_t k = 0; k < E.titres.size(); ++k) {
    const std::int32_t debut = E.zone_titres + GST_LG_LIGNE_MAX + std::int32_t(k) * (4 + GST_LG_LIGNE_MAX);
    const std::string_view n = CAR.texte(debut, 4);
    int lg = 0;
    for (char c : n)
      if (c >= '0' && c <= '9') lg = lg * 10 + (c - '0');
    E.titres[k] = std::string(CAR.texte(debut + 4, std::min(lg, GST_LG_LIGNE_MAX)));
  }
}

}  // namespace GST_GESTION_EDITION

using namespace GST_GESTION_EDITION;

std::string BLN_TLINE(GST_LG_LIGNE_MAX, ' ');

char& BLN_CLINE(int i) {
  if (BLN_TLINE.size() != size_t(GST_LG_LIGNE_MAX)) BLN_TLINE.resize(GST_LG_LIGNE_MAX, ' ');
  return BLN_TLINE[size_t(std::clamp(i, 1, GST_LG_LIGNE_MAX) - 1)];
}

void GST_DEF_LECTURE_FORMAT_NUMFICH(int mode, int& pagination, int& num_page, int& unite) {
  if (mode == 1) {
    E.pagination = pagination;
    E.num_page = num_page;
    E.unite = unite;
    E.entete_due = true;
    return;
  }
  pagination = E.pagination;
  num_page = E.num_page;
  unite = E.unite;
}

void GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(int mode, int unite, int lg, std::string_view nom, CAR_MOD::TabCar&,
                                             int& ier) {
  const std::string_view n = nom.substr(0, size_t(std::clamp(lg, 0, int(nom.size()))));
  int e = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(unite, n,
                                mode == 1 ? UNITES_MOD::ACCES_PUBLICATION_AJOUT : UNITES_MOD::ACCES_PUBLICATION, e);
  if (e != UNITES_MOD::UNITES_OK) {
    ier = GST_ECHEC_OUVERTURE;
    return;
  }
  E.unite = unite;
  E.entete_due = true;
  // A file emptied is a fresh listing: its first page is page 1.
  if (mode != 1) E.num_page = 0;
  ier = GST_OK;
}

int GST_UNITE_COURANTE() { return E.unite; }

void GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(int n, VUES::VueK, CAR_MOD::TabCar&, int) {
  if (E.pagination == 0) return;
  n = std::max(n, 0);
  if (E.entete_due || E.nb_lignes + std::max(n, E.nb_apres_titre) > E.lg_page) GST_NOUVELLE_PAGE();
  E.nb_lignes += n;
}

void GST_INIT_NB_LIGNE_APRES_TITRE(int mode, int& n) {
  if (mode == 1)
    E.nb_apres_titre = std::max(n, 0);
  else
    n = E.nb_apres_titre;
}

void GST_SAUTER_N_LIGNES(int n) {
  n = std::max(n, 0);
  if (E.pagination != 0) {
    n = std::min(n, std::max(E.lg_page - E.nb_lignes, 0));
    E.nb_lignes += n;
  }
  for (int i = 0; i < n; ++i) GST_ECRIRE("");
}

void GST_INIT_PARAM_FORMAT_PAGE(int option, int& v1, int& v2, int& v3, int& v4, VUES::VueV, VUES::VueK,
                                CAR_MOD::TabCar&, int& ier) {
  ier = GST_OK;
  if (option != 1) {
    v1 = E.valeur1;
    v2 = E.lg_ligne;
    v3 = E.lg_page;
    v4 = E.car_saut;
    return;
  }
  if (v4 > 255) {
    ier = GST_CAR_INVALIDE;
    return;
  }
  E.valeur1 = v1;
  E.lg_ligne = std::clamp(v2, 26, GST_LG_LIGNE_MAX);
  if (v3 > 0) E.lg_page = v3;
  E.car_saut = std::max(v4, 0);
  // The general title keeps to the header's new width.
  if (int(E.titre_general.size()) > E.lg_ligne - 25) E.titre_general.resize(size_t(E.lg_ligne - 25));
}

void GST_INIT_0_TITRE_LOCAL(VUES::VueK) { E.titres.clear(); }

void GST_DEF_1LIGNE_TITRELOCAL(int mode, int k, int& lg, std::string& texte, VUES::VueK, CAR_MOD::TabCar&) {
  if (k < 1 || k > GST_NB_MAX_TITRES) {
    if (mode != 1) lg = 0;
    return;
  }
  if (mode == 1) {
    if (lg <= 0) {
      if (int(E.titres.size()) >= k) E.titres.resize(size_t(k - 1));
      return;
    }
    if (int(E.titres.size()) < k) E.titres.resize(size_t(k));
    E.titres[size_t(k - 1)] = texte.substr(0, std::min(texte.size(), size_t(std::min(lg, GST_LG_LIGNE_MAX))));
    return;
  }
  if (k > int(E.titres.size())) {
    lg = 0;
    return;
  }
  const std::string& t = E.titres[size_t(k - 1)];
  lg = int(t.size());
  if (texte.size() < t.size()) texte.resize(t.size(), ' ');
  texte.replace(0, t.size(), t);
}

// The lines k..last are reserved together with the keep-together count, the
// title cut to 1..k-1 meanwhile, so a break repeats only the earlier lines
// and the new lines never stand alone at the foot of a page.
void GST_ECRITURE_TITRELOCAL(int k, VUES::VueK KA, CAR_MOD::TabCar& CAR, int) {
  const int nb = int(E.titres.size());
  if (k < 1) k = 1;
  if (k > nb) return;
  const int n = nb - k + 1;
  std::vector<std::string> suite(E.titres.begin() + (k - 1), E.titres.end());
  const int apres = E.nb_apres_titre;
  E.titres.resize(size_t(k - 1));
  E.nb_apres_titre = apres + n;
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(n, KA, CAR);
  E.nb_apres_titre = apres;
  E.titres.insert(E.titres.end(), suite.begin(), suite.end());
  GST_ECRIRE_TITRES(k, nb);
}

void GST_ECRIRE_LIGNE(int unite, const std::string& ligne, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, ligne);
}

namespace GST_GESTION_EDITION {

void PageListing::reserver(int n) const { GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(n, KA, CAR); }
void PageListing::ecrire(std::string_view l) const { UNITES_MOD::ECRIRE_LIGNE(unite, l); }
void PageListing::ligne(std::string_view l) const {
  reserver(1);
  ecrire(l);
}
void PageListing::blanc() const { ecrire(" "); }
void PageListing::garder(int n) const { GST_INIT_NB_LIGNE_APRES_TITRE(1, n); }
void PageListing::titre_local(int k, std::string t) const {
  int lg = int(t.size());
  GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, t, KA, CAR);
}
void PageListing::ecrire_titres_locaux() const { GST_ECRITURE_TITRELOCAL(1, KA, CAR); }
void PageListing::effacer_titres_locaux() const { GST_INIT_0_TITRE_LOCAL(KA); }
void PageListing::sauter(int n) const { GST_SAUTER_N_LIGNES(n); }

}  // namespace GST_GESTION_EDITION

void QOR_LIREECRIRE_TITRE_GENERAL(int option, int& lg, std::string& titre, CAR_MOD::TabCar&) {
  if (option == 1) {
    const int largeur = E.lg_ligne - 25;
    const int n = std::clamp(lg, 0, std::min(largeur, int(titre.size())));
    E.titre_general = titre.substr(0, size_t(n));
    return;
  }
  lg = int(E.titre_general.size());
  if (titre.size() < size_t(lg)) titre.resize(size_t(lg), ' ');
  titre.replace(0, size_t(lg), E.titre_general);
}

void QOR_LIRE_LG_TITRE_GEN(int& lg) { lg = int(E.titre_general.size()); }
