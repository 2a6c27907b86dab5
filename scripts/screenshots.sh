#!/usr/bin/env bash
# Pictures of the windows as an arbiter sees them, on a real X server (Xvfb, 1600 x 1000): the
# base-data window, the main window, the registration screen, a report view, the circuit window
# with its base-data mask and the team window, as PNG files in the folder given
# (build/screenshots when none is). Needs a build in build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$PWD
uscita=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$uscita"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
cp -r build/app "$lavoro/app"
cat > "$lavoro/foto.scn" <<SCN
screen-font
file-cancel
click mnuDatiNuovoTorneo
set txtNomeFileTorneo Prova
screenshot frmDatiTorneo "$uscita/dati-torneo.png"
click cmdAccetta
screenshot frmTorneo "$uscita/finestra-principale.png"
click mnuIscrizioni
click cmdIscrizioneIndividuale
set frmDatiIndividualiGiocatore.txtCognomeNome "rossi mario"
click cmdAccettaDati
click cmdIscrizioneIndividuale
set frmDatiIndividualiGiocatore.txtCognomeNome "verdi ugo"
click cmdAccettaDati
click cmdIscrizioneIndividuale
set frmDatiIndividualiGiocatore.txtCognomeNome "neri pia"
click cmdAccettaDati
screenshot frmTorneo "$uscita/iscrizioni.png"
click mnuStampeElencoGiocatoriAlfabetico
screenshot frmTorneo "$uscita/report.png"
click frmTorneo.cmdChallenge
screenshot frmChallenge "$uscita/challenge.png"
click mnuNuovaChallenge
screenshot frmMascheraInput "$uscita/dati-base-challenge.png"
click frmMascheraInput.cmdRinuncia
click frmChallenge.cmdSquadre
screenshot frmSquadre "$uscita/squadre.png"
SCN
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$radice/build/bin/talmor-scenario" "$lavoro/foto.scn" "$lavoro/app"
ls "$uscita"/*.png
