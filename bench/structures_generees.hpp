// Data files of large structures for the whole-run benchmark: a deck
// grillage (five longitudinal girders tied by cross beams, space frame) and a
// three-dimensional lattice, each with a self-weight load case, the run and
// the listing of every result; a continuous beam built span by span with two
// post-tensioned cables a span, its phasing run.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>

namespace structures_generees {

// Common part of the data file: material, load case, run, listing.
inline void fin_commune(std::ofstream& f) {
  f << "MATERIAU 1 'BETON'\nYOUNG 34000000 KPA POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n";
  f << "MATERIAUX\nTOUT MATERIAU 1\n";
  f << "CHARG 1 'poids propre'\nPOIDS TOUT\n";
  f << "EXECUTER\n";
  f << "RESULTATS CHARG 1 NOEUD TOUT APPUI TOUT BARRE TOUT\n";
  f << "FINIR\n";
}

// Grillage of 5 girders of `stations` nodes 2 m apart (3 m between girders),
// a cross beam every 4th station, piers every 50 stations (pinned).
// Nodes are numbered girder by girder, so the program's own equation order
// has to find the narrow band.
// The grillage's title, geometry, sections and supports; the structure's
// declared bar capacity is `capacite_barres` (0: the bars given).
inline int grillage_geometrie(std::ofstream& f, int stations, int capacite_barres = 0) {
  constexpr int POUTRES = 5;
  const int noeuds = POUTRES * stations;
  const int longerons = POUTRES * (stations - 1);
  const int entretoises = ((stations - 1) / 4 + 1) * (POUTRES - 1);
  const int barres = longerons + entretoises;
  const int appuis = ((stations - 1) / 50 + 1) * POUTRES;
  auto n = [&](int poutre, int i) { return poutre * stations + i + 1; };
  f << "ERREUR 'grillage.err'\nLISTING 'grillage.lis'\nTITRE 'Grillage de tablier genere'\n";
  f << "STRUCTURE " << noeuds << ' ' << std::max(barres, capacite_barres) << ' ' << appuis << "\nOPTIONS ESPACE\nNBPTE " << 2 * barres << '\n';
  f << "NOEUD\n";
  for (int p = 0; p < POUTRES; ++p)
    for (int i = 0; i < stations; ++i) f << n(p, i) << ' ' << 2.0 * i << ' ' << 3.0 * p << " 0.\n";
  f << "BARRE\n";
  int b = 0;
  for (int p = 0; p < POUTRES; ++p)
    for (int i = 0; i + 1 < stations; ++i) f << ++b << ' ' << n(p, i) << ' ' << n(p, i + 1) << '\n';
  for (int i = 0; i < stations; i += 4)
    for (int p = 0; p + 1 < POUTRES; ++p) f << ++b << ' ' << n(p, i) << ' ' << n(p + 1, i) << '\n';
  f << "CARAC\n1 A " << longerons << " SX 1.2 IX 0.05 IY 0.45 IZ 0.3 VY 0.5 WY 0.5 VZ 0.5 WZ 0.9\n";
  f << longerons + 1 << " A " << barres << " SX 0.48 IX 0.02 IY 0.0576 IZ 0.0064 VY 0.2 WY 0.2 VZ 0.6 WZ 0.6\n";
  f << "APPUI\n";
  int a = 0;
  for (int i = 0; i < stations; i += 50)
    for (int p = 0; p < POUTRES; ++p) {
      ++a;
      // The first support also holds the deck along its axis.
      f << a << " NOEUD " << n(p, i) << (a == 1 ? " DX DY DZ RX\n" : " DY DZ RX\n");
    }
  return noeuds;
}

inline int grillage(const std::string& chemin, int stations) {
  std::ofstream f(chemin);
  const int noeuds = grillage_geometrie(f, stations);
  fin_commune(f);
  return noeuds;
}

// The grillage's masses from its sections (MASSES BARRE TOUT) and, with
// `modes`, the run of its first 20 natural modes and their listing.
inline int grillage_modes(const std::string& chemin, int stations, int capacite_barres, bool modes) {
  std::ofstream f(chemin);
  const int noeuds = grillage_geometrie(f, stations, capacite_barres);
  f << "MATERIAU 1 'BETON'\nYOUNG 34000000 KPA POISSON 0.2 POIDSVOL 25 ACCELERATION 10.\n";
  f << "MATERIAUX\nTOUT MATERIAU 1\n";
  f << "MASSES\nBARRE TOUT\n";
  if (modes) f << "EXECUTER MODE 20\nRESULTATS\nMODE 1 A 20 FREQUENCES\n";
  f << "FINIR\n";
  return noeuds;
}

// The grillage's masses from its sections, its first `modes` natural modes
// with 5 % damping and, with `spectre`, one spectral case on a flat spectrum
// (X + 0.3 Y + 0.3 Z, CQC) run on them.
inline int grillage_spectre(const std::string& chemin, int stations, int modes, bool spectre) {
  std::ofstream f(chemin);
  const int noeuds = grillage_geometrie(f, stations);
  f << "MATERIAU 1 'BETON'\nYOUNG 34000000 KPA POISSON 0.2 POIDSVOL 25 ACCELERATION 10.\n";
  f << "MATERIAUX\nTOUT MATERIAU 1\n";
  f << "MASSES\nBARRE TOUT\nAMORTISSEMENT 1 MODE TOUT TAUX 0.05\n";
  f << "EXECUTER MODE " << modes << '\n';
  if (spectre) {
    f << "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2. AZ 2.\nPERIODE 100. AX 2. AY 2. AZ 2.\n";
    f << "SPECTRE 10 CQC SPECTRE 1 VALEUR X 1. Y 0.3 Z 0.3 QUADRATIQUE\nEXECUTER SPECT 10\n";
  }
  f << "FINIR\n";
  return noeuds;
}

// Lattice of nx x ny x nz nodes 3 m apart, bars along the three axes, the
// bottom level pinned; `ix` the bars' torsion constant.
inline int treillis(const std::string& chemin, int nx, int ny, int nz, double ix = 3.6e-3) {
  const int noeuds = nx * ny * nz;
  const int barres = (nx - 1) * ny * nz + nx * (ny - 1) * nz + nx * ny * (nz - 1);
  const int appuis = nx * ny;
  auto n = [&](int i, int j, int k) { return (k * ny + j) * nx + i + 1; };
  std::ofstream f(chemin);
  f << "ERREUR 'treillis.err'\nLISTING 'treillis.lis'\nTITRE 'Treillis spatial genere'\n";
  f << "STRUCTURE " << noeuds << ' ' << barres << ' ' << appuis << "\nOPTIONS ESPACE\nNBPTE " << 2 * barres << '\n';
  f << "NOEUD\n";
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) f << n(i, j, k) << ' ' << 3.0 * i << ' ' << 3.0 * j << ' ' << 3.0 * k << '\n';
  f << "BARRE\n";
  int b = 0;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) f << ++b << ' ' << n(i, j, k) << ' ' << n(i + 1, j, k) << '\n';
        if (j + 1 < ny) f << ++b << ' ' << n(i, j, k) << ' ' << n(i, j + 1, k) << '\n';
        if (k + 1 < nz) f << ++b << ' ' << n(i, j, k) << ' ' << n(i, j, k + 1) << '\n';
      }
  f << "CARAC\nTOUT SX 0.16 IX " << ix << " IY 2.1E-3 IZ 2.1E-3 VY 0.2 WY 0.2 VZ 0.2 WZ 0.2\n";
  f << "APPUI\n";
  int a = 0;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) f << ++a << " NOEUD " << n(i, j, 0) << " DX DY DZ\n";
  fin_commune(f);
  return noeuds;
}

// Continuous plane beam of `travees` spans of 20 m built span by span: phase
// k puts span k and its far support in service and tensions its two parabolic
// cables (sag 0.4 m and 0.3 m, units together; cut every 0.1 m: 201 points
// each), so that the losses after every load run over all the cables
// tensioned so far. Returns the number of nodes.
inline int phasage_cables(const std::string& chemin, int travees) {
  constexpr double L = 20.0;
  const int noeuds = travees + 1;
  std::ofstream f(chemin);
  f << "ERREUR 'phasage.err'\nLISTING 'phasage.lis'\nTITRE 'Poutre precontrainte construite travee par travee'\n";
  f << "STRUCTURE " << noeuds << ' ' << travees << ' ' << noeuds << "\nOPTIONS PLAN\nNBPTE " << 5 * travees << '\n';
  f << "NOEUD\n";
  for (int i = 0; i < noeuds; ++i) f << i + 1 << ' ' << L * i << " 0.\n";
  f << "BARRE\n";
  for (int i = 1; i <= travees; ++i) f << i << ' ' << i << ' ' << i + 1 << '\n';
  f << "CARAC\nTOUT SX 6. IZ 4. VY 1. WY 1.\n";
  f << "APPUI\n";
  for (int i = 1; i <= noeuds; ++i) f << i << " NOEUD " << i << (i == 1 ? " DX DY\n" : " DY\n");
  f << "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.25, 0.5, 0.75, 1\n";
  f << "MATERIAU 1 'BETON'\nYOUNG 36000 POISSON 0.2 POIDSVOL 0. TEMPERATURE 1E-5\nMATERIAUX\nTOUT MATERIAU 1\n";
  f << "PRECONTRAINTE 1 '12 T15S'\nSECTION 0.0018 TENSION 1488 YOUNG 190000 FPRG 1860 RHO1000 2.5\n";
  f << "RENTREE 0.006\nFROTTEMENT PHI 0.18 PSI 0.002\n";
  for (int i = 1; i <= travees; ++i)
    for (int c = 0; c < 2; ++c) {
      const double x0 = L * (i - 1), fl = c == 0 ? 0.4 : 0.3, pente = 4 * fl / L;
      f << "CABLE " << 2 * i - 1 + c << " 'T" << i << "'\nBARRE " << i << "\nPRECONTRAINTE 1 TENDONS 2\n";
      f << "TENSION " << (c == 0 ? "ORIGINE" : "EXTREMITE") << "\nPASTRACE 0.02\nTRACE\n";
      f << x0 << " 0. PENTE " << -pente << '\n' << x0 + L / 2 << ' ' << -fl << '\n' << x0 + L << " 0. PENTE " << pente
        << '\n';
    }
  for (int i = 1; i <= travees; ++i) {
    f << "PHASAGE " << i << " 'travee " << i << "'\n";
    if (i > 1) f << "SUITE PHASAGE " << i - 1 << '\n';
    f << "ACTIVER APPUI " << (i == 1 ? "1, 2" : std::to_string(i + 1)) << "\nET ACTIVER BARRE " << i << '\n';
    f << "TENDRE CABLE " << 2 * i - 1 << ", " << 2 * i << "\nFIN PHASAGE\n";
  }
  f << "EXECUTER PHASAGE\nFINIR\n";
  return noeuds;
}

// Continuous deck beam of `travees` spans of 20 m (bars of 5 m, study
// sections at their ends and middles), a roadway of 7 m, and the moving-load
// run of three cases: Bc trucks in both directions, A(l), and a file of six
// user trucks of three axles; the envelopes listed. Returns the number of nodes.
inline int tablier_charges_mobiles(const std::string& chemin, int travees) {
  std::ofstream f(chemin);
  const int barres = 4 * travees, noeuds = barres + 1;
  f << "ERREUR 'tablier.err'\nLISTING 'tablier.lis'\nTITRE 'Tablier continu genere'\n";
  f << "STRUCTURE " << noeuds << ' ' << barres << ' ' << travees + 1 << "\nOPTIONS PLAN\nNBPTE " << 3 * barres << '\n';
  f << "NOEUD\n";
  for (int i = 0; i < noeuds; ++i) f << i + 1 << ' ' << 5.0 * i << " 0.\n";
  f << "BARRE\n";
  for (int b = 1; b <= barres; ++b) f << b << ' ' << b << ' ' << b + 1 << '\n';
  f << "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n";
  f << "MATERIAU 1 'BETON'\nYOUNG 3.6E6 POISSON 0.2 POIDSVOL 2.5\nMATERIAUX\nTOUT MATERIAU 1\n";
  f << "SECTIONS CUMULER\nEFFORT DEPLA TOUT\nSECTION RELATIF 0.5\n";
  f << "APPUI\n";
  for (int a = 0; a <= travees; ++a) f << a + 1 << " NOEUD " << 4 * a + 1 << (a == 0 ? " DX DY\n" : " DY\n");
  f << "TABLIER CLASSE 1\nPARAMETRE 0.5\nBARRE 1 A " << barres << "\nZONES\n1 LARG 7.0\n";
  f << "CONVOI 1 'camion de 30 t'\nFILE 6\nESSIEUX\n";
  f << "1 ABSCISSE 0. POIDS 6. CONTACT 0. 0.\n2 ABSCISSE 4.5 POIDS 12. CONTACT 0. 0.\n3 ABSCISSE 6. POIDS 12. CONTACT 0. 0.\n";
  f << "SURCH 1 'Bc'\nEFFORT MZ\nZONE 1\nCAMION DIRECTION 3 PASCALCUL 0.5\n";
  f << "SURCH 2 'A(l)'\nEFFORT MZ\nZONE 1\nREPARTIE\n";
  f << "SURCH 3 'file de six camions'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.5\n";
  f << "EXECUTER SURCH\nRESULTATS SURCH TOUT APPUI TOUT BARRE TOUT\nFINIR\n";
  return noeuds;
}

// A deck grillage for the traffic engine: a deck line of `travees` x 4 bars
// of 12.5 m (the loads' path, 3 study sections a bar), two girders 3 m
// either side in bars of 0.5 m, a cross beam from each deck node to each
// girder, the girders supported every 50 m; an LM1 case and a file of six
// trucks, each with the pivot My (concomitants). 16 spans: 3,267 nodes, 192
// study sections.
inline int grillage_charges_mobiles(const std::string& chemin, int travees) {
  std::ofstream f(chemin);
  const int nt = 4 * travees, ng = 25 * nt;  // deck bars, girder bars per girder
  const int noeuds = (nt + 1) + 2 * (ng + 1), barres = nt + 2 * ng + 2 * (nt + 1);
  const auto noeud_poutre = [&](int j, int i) { return nt + 2 + j * (ng + 1) + i; };  // j = 0, 1; i = 0..ng
  f << "ERREUR 'grillage.err'\nLISTING 'grillage.lis'\nTITRE 'Grillage genere, moteur de trafic'\n";
  f << "STRUCTURE " << noeuds << ' ' << barres << ' ' << 2 * (travees + 1) << "\nOPTIONS GRILLE\nNBPTE "
    << 2 * barres + 3 * nt + 10 << '\n';
  f << "NOEUD\n";
  for (int i = 0; i <= nt; ++i) f << i + 1 << ' ' << 12.5 * i << " 0.\n";
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= ng; ++i) f << noeud_poutre(j, i) << ' ' << 0.5 * i << (j == 0 ? " -3.\n" : " 3.\n");
  f << "BARRE\n";
  int b = 0;
  for (int i = 1; i <= nt; ++i) f << ++b << ' ' << i << ' ' << i + 1 << '\n';
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < ng; ++i) f << ++b << ' ' << noeud_poutre(j, i) << ' ' << noeud_poutre(j, i + 1) << '\n';
  for (int i = 0; i <= nt; ++i) {
    f << ++b << ' ' << noeud_poutre(0, 25 * i) << ' ' << i + 1 << '\n';
    f << ++b << ' ' << i + 1 << ' ' << noeud_poutre(1, 25 * i) << '\n';
  }
  f << "CARAC\n1 A " << nt << " IX 0.005 IY 0.0013 VZ 0.125 WZ 0.125\n";
  f << nt + 1 << " A " << nt + 2 * ng << " IX 0.12 IY 0.169 VZ 0.75 WZ 0.75\n";
  f << nt + 2 * ng + 1 << " A " << barres << " IX 0.011 IY 0.033 VZ 0.5 WZ 0.5\n";
  f << "MATERIAU 1 'BETON'\nYOUNG 34000000 POISSON 0.2 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n";
  f << "SECTIONS CUMULER\nEFFORT 1 A " << nt << "\nSECTION RELATIF 0.5\n";
  f << "APPUI\n";
  int a = 0;
  for (int t = 0; t <= travees; ++t)
    for (int j = 0; j < 2; ++j) f << ++a << " NOEUD " << noeud_poutre(j, 100 * t) << " RX DZ\n";
  f << "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nPARAMETRE 0.5\nBARRE 1 A " << nt << "\nZONES\n1 LARG 7.0\n";
  f << "CONVOI 1 'camion de 300 kN'\nFILE 6\nLARG 2.5\nESSIEUX\n";
  f << "1 ABSCISSE 0. POIDS 60. CONTACT 0. 0.\n2 ABSCISSE 4.5 POIDS 120. CONTACT 0. 0.\n"
       "3 ABSCISSE 6. POIDS 120. CONTACT 0. 0.\n";
  f << "SURCH 1 'LM1'\nEFFORT MY\nZONE 1\nLM1 CARAC\n";
  f << "SURCH 2 'file de six camions'\nEFFORT MY\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.5\n";
  f << "EXECUTER SURCH\nRESULTATS SURCH TOUT APPUI TOUT BARRE TOUT\nFINIR\n";
  return noeuds;
}

}  // namespace structures_generees

