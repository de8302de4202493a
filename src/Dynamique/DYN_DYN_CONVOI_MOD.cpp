// DYN_DYN_CONVOI_MOD: the dynamic convoy runs (see the header).
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"

#include <algorithm>
#include <utility>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace DYN_DYN_CONVOI_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr const char* ENTITE = "+MP3";

// The walk of a run: the slot of NB_PAS_TEMPS carries the kind marker (read
// back, the count is 0 as it always was).
void LOC_DECRIRE(DYN_CONVOI_STR& r, ENR::Transferts& t) {
  std::int32_t marque = t.lecture() ? 0 : DYN_MARQUE_CONVOI;
  t.entier(r.NUM_CONVOI).reel(r.COEF_CHARGES).reel(r.VITESSE).reel(r.PAS_TEMPS).reel(r.TEMPS);
  t.entier(r.METHODE).reel(r.ALPHA_METHODE).entier(marque).entiers(r.PIVOTS);
  t.texte(r.TITRE);
  if (t.lecture()) r.NB_PAS_TEMPS = marque == DYN_MARQUE_CONVOI ? 0 : marque;
}

// The leading words of a "+MP3" record read as a run's: enough to tell the
// kinds apart.
struct Tete {
  bool existe = false;
  std::int32_t convoi = 0, methode = 0, marque = 0;
  double vitesse = 0.0;
};

ENR::Statut LOC_TETE(std::int32_t numero, Tete& h) {
  h = {};
  double x = 0.0;
  const auto s = ENR::ENR_LIRE(
      ENTITE, numero,
      [&](ENR::Transferts& t) {
        t.entier(h.convoi).reel(x).reel(h.vitesse).reel(x).reel(x).entier(h.methode).reel(x).entier(h.marque);
      },
      h.existe);
  if (s != ENR::ENR_OK) h.existe = false;
  return s;
}

// The speeds a stored run can have: the command stores none that is not
// positive. An accelerogram's words read in that place (the end of its
// weighting and the start of its time step) give a denormal or a huge value
// for the usual weightings and time steps.
constexpr double VITESSE_MIN = 1.0e-6, VITESSE_MAX = 1.0e6;

// A record without the marker read as a run: one stored before the marker,
// whose leading words are a run's (a convoy number, a method 1 to 3 in its
// place, a zero count, a speed a run can have).
bool LOC_CONVOI_ANCIEN(const Tete& h) {
  return h.marque == 0 && h.convoi >= 1 && h.methode >= 1 && h.methode <= 3 && h.vitesse >= VITESSE_MIN &&
         h.vitesse <= VITESSE_MAX;
}

bool LOC_EST_CONVOI(const Tete& h) { return h.existe && (h.marque == DYN_MARQUE_CONVOI || LOC_CONVOI_ANCIEN(h)); }

}  // namespace

void DYN_DYN_CONVOI_VIDER(DYN_CONVOI_STR& r) { r = DYN_CONVOI_STR{}; }

void DYN_DYN_CONVOI_FIXER_PARAM(DYN_CONVOI_STR& r, const ParamConvoi& p) {
  if (p.NUM_CONVOI) r.NUM_CONVOI = *p.NUM_CONVOI;
  if (p.COEF_CHARGES) r.COEF_CHARGES = *p.COEF_CHARGES;
  if (p.VITESSE) r.VITESSE = *p.VITESSE;
  if (p.PAS_TEMPS) r.PAS_TEMPS = *p.PAS_TEMPS;
  if (p.TEMPS) r.TEMPS = *p.TEMPS;
}

ParamConvoi DYN_DYN_CONVOI_LIRE_PARAM(const DYN_CONVOI_STR& r) {
  return {r.NUM_CONVOI, r.COEF_CHARGES, r.VITESSE, r.PAS_TEMPS, r.TEMPS};
}

void DYN_DYN_CONVOI_FIXER_METHODE(DYN_CONVOI_STR& r, std::optional<std::int32_t> methode,
                                  std::optional<double> alpha) {
  if (methode) r.METHODE = *methode;
  if (alpha) r.ALPHA_METHODE = *alpha;
}

void DYN_DYN_CONVOI_LIRE_METHODE(const DYN_CONVOI_STR& r, std::int32_t& methode, double& alpha) {
  methode = r.METHODE;
  alpha = r.ALPHA_METHODE;
}

void DYN_DYN_CONVOI_FIXER_PIVOTS(DYN_CONVOI_STR& r, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
  r.PIVOTS = {p1, p2, p3};
}

void DYN_DYN_CONVOI_LIRE_PIVOTS(const DYN_CONVOI_STR& r, std::int32_t& p1, std::int32_t& p2, std::int32_t& p3) {
  p1 = r.PIVOTS[0];
  p2 = r.PIVOTS[1];
  p3 = r.PIVOTS[2];
}

void DYN_DYN_CONVOI_FIXER_TITRE(DYN_CONVOI_STR& r, const std::string& titre) { r.TITRE = titre; }
double DYN_DYN_CONVOI_VITESSE(const DYN_CONVOI_STR& r) { return r.VITESSE; }
double DYN_DYN_CONVOI_PAS_TEMPS(const DYN_CONVOI_STR& r) { return r.PAS_TEMPS; }
double DYN_DYN_CONVOI_TEMPS(const DYN_CONVOI_STR& r) { return r.TEMPS; }

void DYN_MP3_NATURE(std::int32_t numero, NatureMP3& nature, int& ier) {
  Tete h;
  const auto s = LOC_TETE(numero, h);
  ier = s == ENR::ENR_OK || s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION ? DYN_OK : DYN_ECHEC_BD;
  nature = !h.existe ? MP3_ABSENT : LOC_EST_CONVOI(h) ? MP3_CONVOI : MP3_ACCELEROGRAMME;
}

void DYN_MP3_LISTER(NatureMP3 nature, std::vector<std::int32_t>& numeros, int& ier) {
  std::int32_t nb = 0;
  DYN_LISTER_EN_BD(ENTITE, 1, nb, numeros, ier);
  if (ier == DYN_OK && nb > 1) DYN_LISTER_EN_BD(ENTITE, nb, nb, numeros, ier);
  if (ier != DYN_OK) return numeros.clear();
  std::vector<std::int32_t> gardes;
  for (const std::int32_t n : numeros) {
    NatureMP3 k = MP3_ABSENT;
    DYN_MP3_NATURE(n, k, ier);
    if (ier != DYN_OK) return numeros.clear();
    if (k == nature) gardes.push_back(n);
  }
  numeros = std::move(gardes);
}

void DYN_DYN_CONVOI_ECRIRE_EN_BD(const DYN_CONVOI_STR& r, std::int32_t numero, int& ier) {
  NatureMP3 k = MP3_ABSENT;
  DYN_MP3_NATURE(numero, k, ier);
  if (ier != DYN_OK) return;
  if (k == MP3_ACCELEROGRAMME) return void(ier = DYN_NUMERO_PRIS);
  DYN_CONVOI_STR copie = r;  // the walk takes its fields by reference
  ier = ENR::ENR_ECRIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }) == ENR::ENR_OK
            ? DYN_OK
            : DYN_ECHEC_BD;
}

void DYN_DYN_CONVOI_LIRE_EN_BD(DYN_CONVOI_STR& r, std::int32_t numero, bool& trouve, int& ier) {
  DYN_DYN_CONVOI_VIDER(r);
  trouve = false;
  ier = DYN_OK;
  Tete h;
  const auto t = LOC_TETE(numero, h);
  if (t == ENR::ENR_CONNEXION || t == ENR::ENR_QUESTION) return;  // nothing can be stored there
  if (t != ENR::ENR_OK) return void(ier = DYN_ECHEC_BD);
  if (!h.existe) return;
  if (!LOC_EST_CONVOI(h)) return;  // an accelerogram
  const auto s = ENR::ENR_LIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(r, t); }, trouve);
  if (s == ENR::ENR_OK) return void(ier = DYN_OK);
  DYN_DYN_CONVOI_VIDER(r);
  trouve = false;
  ier = DYN_ECHEC_BD;
}

void DYN_LISTER_EN_BD(const char* entite, std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros,
                      int& ier) {
  ier = ENR::ENR_NUMEROS(entite, capacite, nb, numeros) ? DYN_OK : DYN_ECHEC_BD;
}

void DYN_DYN_CONVOI_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros,
                                    int& ier) {
  DYN_MP3_LISTER(MP3_CONVOI, numeros, ier);
  nb = std::int32_t(numeros.size());
  numeros.resize(std::size_t(std::clamp(nb, 0, std::max(capacite, 0))));
}

}  // namespace DYN_DYN_CONVOI_MOD
