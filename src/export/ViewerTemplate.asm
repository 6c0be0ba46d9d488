; Atari Quiltwork picture viewer, for the 6502 assembler 64tass:
;     64tass --atari-xex -D ftype=N -o PICTURE.xex PICTURE.asm
; It loads the picture, shows it until a key is pressed and returns to DOS.
;
; The export fills in four places: the type line inside the .weak block
; receives the picture's type (a type given with -D ftype=N takes precedence),
; the lines line there the picture's lines (MIC, GR9, G10 and G11 pictures
; have from 1 to 240), every line that reads the data file receives that
; file's name, and the data's length and checksum lines receive that file's.
; The data file holds region 1 (10240 bytes), region 2 (10240 bytes) and
; the 9 palette bytes, laid out for the type by the export; a CIN picture whose
; registers change from line to line adds COLOR0, COLOR1 and COLOR2 of its
; 192 lines, a table of each.

ftypes	.block			; picture types, numbered as the editor numbers them
mic	= 0
inp	= 1
qwf	= 2
raw	= 3
mcp	= 4
hip	= 5
rip	= 6
cin	= 7
gr8	= 8
gr9	= 9
g10	= 10
g11	= 11
plm	= 12
pzm	= 13
	.bend

	.weak
ftype	= $xxxx
lines	= $nnnn
	.endweak

	.cerror !(ftype in [ftypes.mic, ftypes.inp, ftypes.qwf, ftypes.raw, ftypes.mcp, ftypes.hip, ftypes.rip, ftypes.cin, ftypes.gr9, ftypes.g10, ftypes.g11, ftypes.plm, ftypes.pzm]), "no viewer for picture type ", ftype

; ---- Memory map and hardware -------------------------------------------

; A 40-byte line may not cross a 4 KB boundary, so the screens start
; 16 bytes above one: line 102 then begins exactly at the next ($3000, $5000),
; where the display list loads the address again. Lines from 200 on (RIP's
; last 38, and those of a MIC, GR9, G10 or G11 picture of more than 200)
; would reach the next boundary: they have a place of their own.
buf0	= $2010
buf1	= $4010
buf2	= $6000			; lines 200 to 239 of the first screen
buf3	= buf2 + $600		; and RIP's of the second
splitline = 102
tailline = 200

rtclok	= $14			; the frame counter's low byte
ch	= 764			; last key pressed
colpm0	= $d012
colpm1	= $d013
colpm2	= $d014
colpm3	= $d015
color0	= $d016
color1	= $d017
color2	= $d018
color3	= $d019
colbak	= $d01a
gtictl	= $d01b
skctl	= $d20f
portb	= $d301
dmactl	= $d400
dlptr	= $d402
wsync	= $d40a
vcount	= $d40b
nmien	= $d40e
nmist	= $d40f			; read: which interrupt; write: acknowledge
nmivec	= $fffa

regA	= $80			; the interrupt routines save registers here
regX	= $81
regY	= $82
cnt	= $83

twolayers = ftype in [ftypes.inp, ftypes.qwf, ftypes.raw, ftypes.mcp, ftypes.hip, ftypes.rip, ftypes.cin, ftypes.plm, ftypes.pzm]
gtiamodes = ftype in [ftypes.hip, ftypes.rip, ftypes.gr9, ftypes.g10, ftypes.g11, ftypes.plm, ftypes.pzm]
onescreen = ftype in [ftypes.mic, ftypes.gr9, ftypes.g10, ftypes.g11]
height	= onescreen ? lines : ftype == ftypes.cin ? 192 : ftype == ftypes.rip ? 238 : 200
	.cerror height < 1 || height > 240, "a picture of ", height, " lines: the display shows 1 to 240"

; ---- Palette and picture -------------------------------------------------

; The data file this source was written with, by its length and its
; Adler-32 checksum. A save stopped between the data file and this source
; can leave the source beside the data of another picture: that pair fails
; here rather than showing a mix of both.
datalength = $llll
datachecksum = $cccc
data	= binary("test.dat")
dataA	:= 1
dataB	:= 0
	.for dataindex := 0, dataindex < len(data), dataindex += 1
dataA	:= (dataA + data[dataindex]) % 65521
dataB	:= (dataB + dataA) % 65521
	.endfor
	.cerror len(data) != datalength || dataB * 65536 + dataA != datachecksum, "the data file test.dat is not the one this source was written with: export the picture again"

pal	= binary("test.dat", 20480, 9)
linetables = ftype == ftypes.cin && len(data) > 20489

	* = buf0
	.binary "test.dat", 0, 8000
	.if twolayers
	* = buf1
	.binary "test.dat", 10240, 8000
	.endif
	.if height > tailline
	* = buf2
	.binary "test.dat", tailline * 40, (height - tailline) * 40
	.if twolayers
	* = buf3
	.binary "test.dat", 10240 + tailline * 40, (height - tailline) * 40
	.endif
	.endif

; ---- Display lists ---------------------------------------------------------

; count picture lines from a screen, alternating between the modes even and
; odd (the same mode for every type but CIN), starting the address again at
; the 4 KB boundary and, for RIP, at line 200 in the screen's tail.
picture	.segment even, odd, screen, tail, count
	.for line := 0, line < \count, line += 1
	.if line == 0
	.byte $40 | \even
	.word \screen
	.elsif line == splitline
	.byte $40 | (line & 1 ? \odd : \even)
	.word \screen + splitline * 40
	.elsif line == tailline
	.byte $40 | (line & 1 ? \odd : \even)
	.word \tail
	.else
	.byte line & 1 ? \odd : \even
	.endif
	.endfor
	.endsegment

; Blank lines before the picture; the last one raises the display-list
; interrupt that starts the picture's line-by-line changes. The display
; shows 240 lines, so a picture of more than 216 starts higher, below
; 240 - height blank lines ($n0 is n + 1 of them).
	.switch ftype
	.case ftypes.mic, ftypes.gr9, ftypes.g10, ftypes.g11
blanklines = 240 - height < 24 ? 240 - height : 24
blank	= [$70] x (blanklines / 8) .. (blanklines % 8 != 0 ? [(blanklines % 8 - 1) << 4] : [])
	.case ftypes.rip
blank	= [$80]
	.case ftypes.cin, ftypes.plm, ftypes.pzm
blank	= [$70, $70, $70 | $80]
	.default
blank	= [$70, $70, $30 | $80]
	.endswitch

mode	= gtiamodes ? $0f : $0e

	.align $100
dlist0	.byte blank
	.if ftype == ftypes.cin
	#picture $0e, $0f, buf0, 0, height
	.else
	#picture mode, mode, buf0, buf2, height
	.endif
	.byte $41		; wait for the vertical blank, then go on at
	.word twolayers && ftype != ftypes.plm ? dlist1 : dlist0

	.if twolayers && ftype != ftypes.plm
	.align $100
dlist1	.byte blank
	.if ftype == ftypes.cin
	#picture $0f, $0e, buf1, 0, height
	.else
	#picture mode, mode, buf1, buf3, height
	.endif
	.byte $41
	.word dlist0
	.endif

; ---- Main program ------------------------------------------------------------

start	lda rtclok		; start at a frame's beginning
-	cmp rtclok
	beq -
	sei
	lda #0
	sta nmien
	lda #$fe		; operating system ROM off: the NMI vector is ours
	sta portb
	lda #<dlist0
	sta dlptr
	lda #>dlist0
	sta dlptr + 1
	lda #<dli0
	sta dlivec
	lda #>dli0
	sta dlivec + 1
	lda #<nmi
	sta nmivec
	lda #>nmi
	sta nmivec + 1
	lda #$c0		; display-list interrupts and vertical blank
	sta nmien
-	lda vcount
	bne -
-	lda skctl		; until a key is pressed
	and #4
	bne -
-	lda vcount
	bne -
	lda #$ff
	sta portb
	lda #$40
	sta nmien
	cli
	lda #$ff
	sta ch
	rts

; ---- Display-list interrupts -----------------------------------------------

; The type is known when the viewer is assembled, so only its own routines
; are built, with their constants in place.

; RAW, MCP: each line gets the registers of the layer it comes from, the
; first set on the screen's even lines, the other on its odd ones.
layercolors .segment first, second, next
	sta regA
	stx regX
	sty regY
	lda #100
	sta cnt
-	#linecolors \first
	#linecolors \second
	dec cnt
	bne -
	lda #0
	sta colbak
	#nextdli \next
	lda regA
	ldx regX
	ldy regY
	rti
	.endsegment

linecolors .segment set
	lda #pal[\set + 1]
	ldx #pal[\set + 2]
	ldy #pal[\set + 3]
	sta wsync
	sta color0
	stx color1
	sty color2
	lda #pal[\set]
	sta colbak
	.endsegment

; HIP, RIP: Graphics 9 and Graphics 10 lines in turn, the Graphics 10 ones
; with palette entry 8 as background.
gtiapairs .segment firstmode, firstback, secondmode, secondback, next
	sta regA
	stx regX
	lda #height / 2
	sta cnt
-	lda #\firstmode
	ldx #\firstback
	sta wsync
	sta gtictl
	stx colbak
	lda #\secondmode
	ldx #\secondback
	sta wsync
	sta gtictl
	stx colbak
	dec cnt
	bne -
	#nextdli \next
	lda regA
	ldx regX
	rti
	.endsegment

; CIN with registers that change from line to line, in the two frames of
; every CIN picture (see below), a pair of lines at a time: the lines in
; Graphics 15 (GTIA mode bits 0) show the line's COLOR0, COLOR1 and COLOR2,
; which are set during the line before it, a Graphics 11 line (or the blank
; line above the picture) that does not show them, so the horizontal blank
; only switches the mode.
linepairs .segment firstmode, secondmode, next
	sta regA
	stx regX
	ldx #0
-	.if \firstmode == 0
	#setcolors 0
	.endif
	lda #\firstmode
	sta wsync
	sta gtictl
	.if \secondmode == 0
	#setcolors 1
	.endif
	lda #\secondmode
	sta wsync
	sta gtictl
	inx
	inx
	cpx #height
	bne -
	#nextdli \next
	lda regA
	ldx regX
	rti
	.endsegment

; The registers of line X + offset.
setcolors .segment offset
	lda lines0 + \offset,x
	sta color0
	lda lines1 + \offset,x
	sta color1
	lda lines2 + \offset,x
	sta color2
	.endsegment

nextdli	.segment routine
	lda #<\routine
	sta dlivec
	lda #>\routine
	sta dlivec + 1
	.endsegment

	.switch ftype
	.case ftypes.raw, ftypes.mcp
dli0	#layercolors 0, 4, dli1
dli1	#layercolors 4, 0, dli0

	.case ftypes.hip, ftypes.rip
dli0	#gtiapairs $40, 0, $80, pal[8], dli1
dli1	#gtiapairs $80, pal[8], $40, 0, dli0

	.case ftypes.cin, ftypes.plm, ftypes.pzm
	.if linetables
dli0	#linepairs $00, $c0, dli1
dli1	#linepairs $c0, $00, dli0

lines0	.binary "test.dat", 20489, height
lines1	.binary "test.dat", 20489 + height, height
lines2	.binary "test.dat", 20489 + 2 * height, height
	.else
; CIN switches the GTIA modes off and on (Graphics 11) line by line, starting
; each frame the other way round; PLM shows Graphics 11 and Graphics 9 lines
; in turn, the same every frame; PZM does that too, starting each frame the
; other way round.
	.if ftype == ftypes.cin
flip	= $c0
	.else
flip	= $80
	.endif
dli0	sta regA
	stx regX
	lda gtiamode
	ldx #192
-	eor #flip
	sta wsync
	sta gtictl
	dex
	bne -
	.if ftype == ftypes.cin
	eor #$c0
	sta gtiamode
	.elsif ftype == ftypes.pzm
	eor #$80
	sta gtiamode
	.endif
	lda regA
	ldx regX
	rti
gtiamode .byte ftype == ftypes.cin ? $c0 : $40
	.endif

	.default
dli0	rti
	.endswitch

; ---- NMI: display-list interrupt or vertical blank ---------------------------

; The registers the vertical blank sets, from palette entry 0 on.
	.switch ftype
	.case ftypes.hip, ftypes.rip
shown	= [colpm0, colpm1, colpm2, colpm3, color0, color1, color2, color3]
	.case ftypes.g10
shown	= [colpm0, colpm1, colpm2, colpm3, color0, color1, color2, color3, colbak]
	.default
shown	= [colbak, color0, color1, color2]
	.endswitch

nmi	bit nmist
	bpl vbi
	jmp dli0		; the interrupt routines change where this goes
dlivec	= * - 2

vbi	sta nmist
	pha
	lda #$22		; normal playfield, display-list DMA
	sta dmactl
	.switch ftype
	.case ftypes.gr9
	lda #$40
	sta gtictl
	.case ftypes.g10
	lda #$80
	sta gtictl
	.case ftypes.g11
	lda #$c0
	sta gtictl
	.endswitch
	.for entry := 0, entry < len(shown), entry += 1
	lda #pal[entry]
	sta shown[entry]
	.endfor
	pla
	rti

; ---- Run address -------------------------------------------------------------

	* = $02e0
	.word start
