/* JqxReg: the cross-section library.
 *
 * Profiles are built from wall lines (plates along centre lines) or generated
 * from a shape code and seven dimensions, calculated, and queried for section
 * values, plate elements and stresses.  Databases hold named profiles.
 *
 * Handles are ints from per-kind counters starting at 1; they are never
 * reused, and -1 (or 0 where said) marks failure.  What the calls answer:
 *   1 success / 0 failure: JQX_PRO_Calculate, JQX_PRO_GetSpan, JqxExtGetSpan.
 *   a handle, an index or a count / -1: JQX_DB_Open, JQX_PRO_Create,
 *     JQX_PRO_AddWLine, JQX_PRO_GetnWLine, JQX_PRO_GetnTqs, JQX_PRO_GetnTqe,
 *     JQX_PRO_GetTqeConn; JqxExtGetShapeCode a code, 0 for lines, -1.
 *   a utilisation / a negative value: JQX_TSV_Utilization,
 *     JqxExtTSVUtilization.
 *   0 success / -1 failure: every other call.
 * One library instance per
 * process: the host, the steel library and the interface library share its
 * profile handles.  Calls on different profiles and databases may run in
 * different threads at once; calls on one profile or database from several
 * threads at once are the caller's to serialise (a steel member works on its
 * profile during each of its calls).
 *
 * Units: cm, cm², cm⁴, cm⁶; forces kN, moments kNm, warping moment (bimoment)
 * kNm²; stresses kN/cm² unless said.  Axes: y to the right, z downwards; a
 * positive angle turns +y towards +z.  Texts are Windows-1252 bytes.
 *
 * Force sets.  The double arrays of JQX_PRO_GetSpan and JQX_TSV_Utilization
 * order the eight forces otherwise than the steel library (FerrantG.h,
 * Ferrant.h) and the JQXEXT calls below, and JQX_TSV_Utilization takes its
 * strength in kN/cm², the steel library and JqxExtTSVUtilization in N/mm².
 * A set or a strength passed unconverted is taken silently and gives wrong
 * results (fyd 235 for 23.5: 0.10 of the true utilisation):
 *
 *   slot                  0  1   2   3   4   5   6    7    strength
 *   JQX_PRO_GetSpan,      N  My  Mz  Mw  Vy  Vz  Mx   Mxs  fyd kN/cm²
 *   JQX_TSV_Utilization
 *   JqxExtForces,         N  Vy  Vz  Mx  My  Mz  Mxs  Mw   fyd N/mm² (JqxExtTSVUtilization)
 *   FRT_InternalForces                                     fy  N/mm² (the steel checks)
 */
#ifndef JQXREG_H
#define JQXREG_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Records
 * ---------------------------------------------------------------------- */

/* One wall line: a plate of thickness varying linearly from ta at the start
 * A to te at the end E, or an eccentricity link (kind 1: no material, only a
 * rigid connection between the plates it joins).  Fillet radii: r1 (start)
 * and r2 (end) lie on the side of the normal (-uz, uy), r3 (start) and r4
 * (end) on the opposite side, u being the unit vector from A to E.  A radius
 * is a rolled fillet between this plate and the plate it meets at that end
 * on that side; put it on one of the two plates only. */
typedef struct JqxWallLine {
  char kind;       /* 0: wall, 1: eccentricity link */
  char pad[7];
  double yA, zA;   /* 8, 16 */
  double yE, zE;   /* 24, 32 */
  double ta, te;   /* 40, 48 */
  double r1, r2;   /* 56, 64 */
  double r3, r4;   /* 72, 80 */
} JqxWallLine;     /* 88 bytes */

/* Section values of a calculated profile, in the profile's current
 * coordinates (after rotation and moves).  Second moments are taken about
 * axes through the centroid parallel to y and z; sectorial values refer to
 * the warping ordinate normalised at the pole named. */
typedef struct JqxSectionValues {
  double yMin, yMax;   /* 0, 8: extreme-fibre distances from the centroid in y (yMin <= 0 <= yMax) */
  double zMin, zMax;   /* 16, 24: the same in z */
  double yS, zS;       /* 32, 40: centroid */
  double reserved48;   /* 48: 0 */
  double phi;          /* 56: principal angle, rad, in (-pi/2, pi/2]: turns +y onto the major axis */
  double yM, zM;       /* 64, 72: shear centre */
  double A;            /* 80: area */
  double It;           /* 88: St Venant torsion constant (open plates plus closed cells) */
  double ItBredt;      /* 96: closed-cell part of It (Bredt), 0 for open sections */
  double Iz;           /* 104: integral of y^2 dA */
  double Iy;           /* 112: integral of z^2 dA */
  double Iww;          /* 120: integral of w^2 dA, w normalised with the centroid as pole */
  double Iyz;          /* 128: integral of y z dA */
  double Iyw;          /* 136: integral of y w dA, same w as at 120 */
  double Izw;          /* 144: integral of z w dA, same w as at 120 */
  double I2;           /* 152: principal value about the minor axis */
  double I1;           /* 160: principal value about the major axis */
  double Iw;           /* 168: warping constant, w normalised at the shear centre */
  double reserved176;  /* 176: 0 */
  double reserved184;  /* 184: 0 */
} JqxSectionValues;    /* 192 bytes */

/* One plate element of a calculated profile: a piece of a wall line between
 * two nodes (wall lines are split where other lines join or cross them). */
typedef struct JqxElementValues {
  int32_t nodeA, nodeB; /* 0, 4: node numbers from 0 */
  double ta, te;        /* 8, 16: thickness at node a and node b */
  int32_t element;      /* 24: this element's index */
  int32_t profile;      /* 28: the profile's handle */
  int32_t wallLine;     /* 32: index of the parent wall line */
  int32_t part;         /* 36: connected part, from 0 */
  double ya, ye;        /* 40, 48: y of node a and node b */
  double za, ze;        /* 56, 64: z of node a and node b */
  double wa, we;        /* 72, 80: warping ordinates at a and b, normalised at the shear centre */
  double area;          /* 88: area the element contributes (overlaps at joints removed) */
  double reserved[6];   /* 96 to 136: 0 */
  double length;        /* 144: length a to b */
  int32_t link;         /* 152: 1 eccentricity link, 0 plate */
  int32_t pad156;
  double r1, r2, r3, r4; /* 160 to 184: fillet radii of the part of the wall line (see JqxWallLine) */
} JqxElementValues;     /* 192 bytes */

/* Values of a generated shape.  d1, d2, b1, t1, b2, t2 and r as given to
 * JQX_PRO_GenerateProfile (see there per shape code); centroid and shear
 * centre in the profile's current coordinates. */
typedef struct JqxShapeValues {
  int32_t thickWalled;  /* 0: 1 for the solid rectangle */
  int32_t shape;        /* 4: shape code 0, 2 to 6, 8, 9 */
  double d1, d2;        /* 8, 16 */
  double h;             /* 24: overall depth */
  double b;             /* 32: overall width */
  double r;             /* 40: fillet radius of the shape (the seventh value) */
  double yS, zS;        /* 48, 56: centroid */
  double yM, zM;        /* 64, 72: shear centre */
  double reserved80;    /* 80: 0 */
  double b1;            /* 88 */
  double reserved96;    /* 96: 0 */
  double reserved104;   /* 104: 0 */
  double t1;            /* 112 */
  double b2;            /* 120 */
  double reserved128;   /* 128: 0 */
  double reserved136;   /* 136: 0 */
  double t2;            /* 144 */
} JqxShapeValues;       /* 152 bytes */

/* The extended shape record: the fillet radii at the top flange (left, right)
 * and at the bottom flange (left, right); 0 where the shape has none. */
typedef struct JqxShapeValuesEx {
  JqxShapeValues base;  /* 0 */
  double rTopLeft;      /* 152 */
  double rTopRight;     /* 160 */
  double rBottomLeft;   /* 168 */
  double rBottomRight;  /* 176 */
} JqxShapeValuesEx;     /* 184 bytes */

/* One point of the drawing contour. */
typedef struct JqxDrawingPoint {
  double y;             /* 0 */
  double z;             /* 8 */
  int32_t newLoop;      /* 16: 1 where a new closed loop starts (the pen jumps), else 0 */
  int32_t pad20;
} JqxDrawingPoint;      /* 24 bytes */

#define JQX_MAX_DRAWING_POINTS 200
#define JQX_GROUP_NAME_SIZE 32 /* at most 31 bytes and the terminator */

/* ------------------------------------------------------------------------
 * Databases (SQLite).  A database is held in memory; JQX_DB_Save writes it
 * back.  Project names: "\folder\name" (the leading backslash may be
 * omitted); names compare without regard to case.
 * ---------------------------------------------------------------------- */

/* mode 0: open the existing database file at path; mode 1 with path "": a
 * new empty database.  -> handle, -1 on failure.  The file is read as
 * SQLite reads it, under its locks: another program may hold it open in
 * either journal mode (its committed transactions are read, also those
 * still in its write-ahead log; one in progress is waited for up to a
 * second, then -1), and what a writer that was killed left in the file is
 * read rolled back: its hot journal is rolled back into a private copy of
 * the file, never into the file.
 *
 * An open writes nothing into the file, its journal ("<file>-journal") or
 * its log ("<file>-wal"), and creates nothing beside them but, for a file
 * whose log holds transactions, SQLite's index of the log ("<file>-shm"),
 * which every reader of such a file keeps up; the journal and the log stay
 * for SQLite's next writer of the file.  The journal is read only through
 * the private copy, the log only where it is still the log checked (their
 * owners stay, for a caller run as root too).
 *
 * The file's own SQL never runs: only a database of the library's own
 * schema opens, its three tables exactly as the library creates them
 * (column by column) with their key indexes and nothing else (no view,
 * trigger, further index or table; no CHECK constraint, no damaged column
 * name).  The connections run in SQLite's defensive mode with the schema
 * untrusted, and every statement is interrupted after 10^8 of SQLite's
 * steps; where SQLite does not take defensive mode or the untrusted schema
 * (a library older than these options), the connection is not used: -1,
 * for mode 1 too, and JQX_DB_Save gives -1 likewise.
 *
 * An open reads at most 64 MiB into memory: a file, journal or log larger
 * than that, or a database SQLite reads as larger, gives -1 at once (a
 * sparse file too).
 *
 * -1 at once also for anything but a regular file, for a file with
 * anything but regular files under the names of its journal or log
 * ("<file>-journal", "-wal", "-shm"), for a journal or log (not empty) of
 * another owner than the file's, and for a damaged database: SQLite's
 * integrity check must find it whole (an index that misses rows of its
 * table included) as its journal or log leave it, rolled back or read.
 * The file, its journal and its log are read only where their names still
 * open the files checked: the same file, of the same owner, a regular file
 * within 64 MiB; another file put under a name since (by whoever may write
 * into the folder) gives -1, nothing written, and a journal or log that
 * came after the check is not read (-1 for a hot journal). */
int JQX_DB_Open(const char* path, int mode);
/* Write to path, or back to the file it was opened from when path is null
 * or "".  0 on success, -1 on failure.  The database goes into the file as
 * one SQLite transaction, under SQLite's locks and through its journal or
 * the file's write-ahead log, so that a reader through SQLite (another
 * program or JQX_DB_Open) finds the old or the new database whole, and
 * another program that holds the file reads and writes the new one.  The
 * file stays the same file: its owner, group and mode stay, and each of
 * its names (hard links) reads the new database.  Through a link the file
 * the link names is written (at most 40 links); a missing file is created
 * (0666 less the umask) as a document is.  -1, the file left as SQLite
 * reads it: a file whose owner may not write it (read-only), for every
 * caller, root too; one the saving user may not write; anything but a
 * regular file; a file SQLite does not read as a database (an empty file
 * takes the save); a file that another program's transaction holds for
 * more than a second; a file in write-ahead mode with more than one name
 * or with another page size than the database's; a file with a journal or
 * log of another owner than the file's (SQLite would roll it back into the
 * file or read it as its pages); what JQX_DB_Open refuses at once. */
int JQX_DB_Save(int db, const char* path);
/* Discards unsaved changes.  0, -1 for an unknown handle. */
int JQX_DB_Close(int db);
/* Replaces the content of the profile by the stored project.  0 / -1. */
int JQX_DB_GetProject(int db, const char* name, int profile);
/* Stores the profile (replacing a project of the same name); its folder
 * must exist.  0 / -1. */
int JQX_DB_AddProject(int db, const char* name, int profile);
/* 0 when deleted, -1 when there is no such project. */
int JQX_DB_DeleteProject(int db, const char* name);
/* "\folder" (or "folder"); an existing folder is no error.  0 / -1. */
int JQX_DB_MakeFolder(int db, const char* folder);

/* ------------------------------------------------------------------------
 * Profiles
 * ---------------------------------------------------------------------- */

/* A new empty profile -> handle >= 1; -1 on failure. */
int JQX_PRO_Create(void);
/* Empties the profile (mode must be 0): no lines, no rotation or move,
 * calculation type 0.  0 / -1. */
int JQX_PRO_Init(int profile, int mode);
/* Frees the profile; harmless (-1) on an unknown or deleted handle. */
int JQX_PRO_Delete(int profile);

/* Replaces the profile's lines by a generated shape.  0 / -1 (codes 1, 7 and
 * unknown codes, non-finite or out-of-range dimensions are refused and leave
 * the profile as it was; a fillet radius must fit its room: at most half
 * the clear web height, the flange outstand beside the web, the stem height
 * of a T, the inner length of each angle leg).  Seven values v0..v6 by
 * shape code, cm:
 *
 *  0 I-section (mono- or doubly symmetric), web centred on y = 0:
 *    v0 d1 clear web height (between the flanges), v1 d2 web thickness,
 *    v2 b1 top flange width, v3 t1 top flange thickness,
 *    v4 b2 bottom flange width, v5 t2 bottom flange thickness,
 *    v6 r fillet radius between web and flanges (0 welded).
 *    Groups: top flange "HN_", bottom flange "HP_", web "V__".
 *  2 channel, flanges pointing to +y: as 0; b1, b2 measured from the back
 *    of the web.  Groups as 0.
 *  3 T-section, flange on top: v0 d1 stem height below the flange, v1 d2
 *    stem thickness, v2 b1 flange width, v3 t1 flange thickness, v4 and v5
 *    unused (0), v6 r.  Groups: flange "HN_", stem "V__".
 *  4 Z-section: as 0; the top flange points to +y, the bottom flange to -y,
 *    widths measured from the back of the web.  Groups as 0.
 *  5 angle, corner at the top left: v0 d1 overall height of the vertical
 *    leg, v1 d2 its thickness, v2 b1 overall width of the horizontal leg,
 *    v3 t1 its thickness, v4 and v5 unused (0), v6 r root radius.
 *    Groups: horizontal leg "HN_", vertical leg "VN_".
 *  6 solid rectangle (thick-walled): v0 d1 depth h, v1 d2 width b, the rest
 *    unused (0).  Group "V__".
 *  8 circular hollow section: v0 outer diameter D, v1 wall thickness t, the
 *    rest unused (0).  The shape record reports d1 = D/2 (outer radius) and
 *    d2 = D/2 - t (inner radius).  48 plates on the mean circle, group "V__".
 *  9 rectangular hollow section: v0 d1 overall depth h, v1 d2 web
 *    thickness, v2 b1 overall width, v3 t1 top flange thickness, v4 unused
 *    (the shape record reports b2 = b1), v5 t2 bottom flange thickness, v6 r
 *    outer corner radius ro: 0 for sharp corners, else at least 0.25.  The
 *    inner corner radius follows as ri = max(0, ro - (tf + tw)/4), tf the
 *    flange at that corner (hot-finished, EN 10210-2: ro = 1.5 t, ri = t).
 *    Lines 0 to 3: top "HN_", bottom "HP_", left web "VN_", right web "VP_",
 *    the flat walls between the corners.  Rounded corners: the wall's centre
 *    line follows an arc of radius (ro + ri)/2 as 8 plates per corner
 *    (group "R__"; top left, top right, bottom left, bottom right, each from
 *    its flange to its web, thickness running from tf to tw), 36 plates in
 *    all, and each corner adds the material of its true outline beyond
 *    these plates as a concentrated area, so that A and the second moments
 *    are those of the exact outline and It is Bredt's for the rounded centre
 *    line plus the open part.  The corner radius is no fillet: the element
 *    radii and the extended record's radii stay 0.  The corner areas belong
 *    to the generated shape: lines added to it make a profile of lines
 *    without them.  Refused when a rounding does not fit its walls.
 */
int JQX_PRO_GenerateProfile(int profile, int shape, double v0, double v1, double v2,
                            double v3, double v4, double v5, double v6);

/* Appends a wall line -> its index, or -1 for an unknown profile, a kind
 * other than 0/1, a zero-length line, a non-finite value, a negative
 * thickness or radius, or a line whose length, area or second moments would
 * leave the range of doubles (the profile stays as it was).  Zero thickness
 * is accepted (the plate carries nothing).  The line's group name is empty. */
int JQX_PRO_AddWLine(int profile, JqxWallLine line);
/* Sets the group name of wall line `line` (at most 31 bytes).  0 / -1. */
int JQX_PRO_SetWLineGroup(int profile, int line, const char* group);
/* The wall line as given (input coordinates).  0 / -1. */
int JQX_PRO_GetWLine(int profile, int line, JqxWallLine* out);
/* Number of wall lines, -1 for an unknown profile. */
int JQX_PRO_GetnWLine(int profile);

/* Rotation: an absolute angle in degrees about the origin (positive turns +y
 * towards +z).  Moves: added up.  The calculated profile is the input lines
 * rotated, then moved.  0 / -1; -1, changing nothing, also when a rotated
 * or moved coordinate or line value would leave the range of doubles. */
int JQX_PRO_Rotate(int profile, double angleDeg);
int JQX_PRO_Move(int profile, double dy, double dz);
/* part: -1 (the whole profile).  model: 0 plates joined without counting
 * their overlaps twice, with fillets (default); 1 centre-line model: every
 * plate at its full centre-line length, no fillets.  options: 0.  0 / -1. */
int JQX_PRO_SetCalcType(int profile, int part, int model, int options);
/* Calculates now -> 1; 0 for an unknown, empty or degenerate profile (no
 * area or no bending stiffness).  Every query recalculates a changed profile
 * itself, so calling this is never needed for fresh values. */
int JQX_PRO_Calculate(int profile);

/* Number of connected parts (eccentricity links connect), -1 on failure. */
int JQX_PRO_GetnTqs(int profile);
/* set: 0 (the whole profile) in these calls. */
int JQX_PRO_GetnTqe(int profile, int set);
int JQX_PRO_GetResultTqe(int profile, int set, int element, JqxElementValues* out);
/* The elements other than `element` at its node a (end 0) or node b (end 1)
 * -> their count.  index -1: all of them into list[0..count-1] (room for
 * GetnTqe entries is always enough; list may be null to count only);
 * index k >= 0: the k-th of them into list[0].  -1 on failure. */
int JQX_PRO_GetTqeConn(int profile, int set, int element, int end, int index, int* list);
/* 0 / -1. */
int JQX_PRO_GetResultTqs(int profile, int set, JqxSectionValues* out);
/* 0, or -1 when the profile is no generated shape (built from lines). */
int JQX_PRO_GetResultSqs(int profile, JqxShapeValues* out);
/* extended 1: a JqxShapeValuesEx (184 bytes); 0: a JqxShapeValues. */
int JQX_PRO_GetResultSqsEx(int profile, void* out, int extended);
/* The group name of the element's wall line into name[32].  0 / -1. */
int JQX_PRO_GetWLineGroup(int profile, int element, char* name);

/* Stress at a point of a plate element: fibre +1 (face on the side of the
 * normal (-uz, uy) of the element), 0 (centre line) or -1 (other face),
 * position xl = x/l from node a (0..1).  forces: N, My, Mz, Mw, Vy, Vz, Mx,
 * Mxs (kN, kNm, kNm²) with N, My, Mz at the centroid, the others at the
 * shear centre.  out[0] = sigma, out[1] = tau (kN/cm², tau positive from
 * node a towards node b).  1 on success; 0 on failure (out untouched). */
int JQX_PRO_GetSpan(int profile, int set, int element, int fibre, double xl, double* out,
                    const double* forces);

/* Outline for drawing: into points (room for 200), *count := number written.
 * Generated shapes give their outline (hollow sections: outer and inner
 * loop); profiles from lines give one loop per plate.  0 when complete, -1
 * on failure or when the outline needs more than 200 points (then only the
 * loops that fit are written).  Every point written is finite: an outline
 * with a point beyond the range of doubles writes none (*count 0, -1). */
int JQX_PRO_GetDrawingPoints(int profile, JqxDrawingPoint* points, int* count);

/* Plastic utilisation of the section (set 0) at the design yield strength
 * fyd (kN/cm²; shear and torsion against fyd/sqrt(3)); forces as in
 * JQX_PRO_GetSpan, in the profile's axes.  1 means exactly at the plastic
 * resistance; the result scales with the forces.  By shape family:
 *  - I-sections (code 0, and lines forming an I symmetric about its web,
 *    doubly or mono-symmetric, with or without fillets): the partial
 *    internal forces method.  Exact: every force alone, and N, My, Vz, Vy
 *    together.  On the safe side: Mz, Mw, Mx and Mxs combined with others
 *    (the flanges' bending about their own axes and the web's across its
 *    thickness are added, not interacted).
 *  - Every other thin-walled section (channel, T, Z, angle, hollow
 *    sections, lines, an I out of its axes): a plastic neutral-axis search
 *    over strips of the plates.  Exact (to the strips, about 0.3 %): N, My
 *    and Mz together, each plate's yield reduced for its shear stress.  On
 *    the safe side: Vy, Vz and Mxs with the others (two admissible spreads
 *    of the shear onto the plates, the elastic-like one and the one with
 *    the least largest plate stress, the better one counting; alone they
 *    reach the plates' plastic shear resistance, as the webs of an RHS or
 *    2A/pi of a circular tube), Mx (plate torsion; for closed cells a shear
 *    flow below Bredt's), and Mw (an elastic warping stress Mw·w/Iw).  A bimoment on a closed
 *    section or on one with Iw = 0 (angle, T) cannot be carried: negative.
 *  - The solid rectangle (code 6): not computed (negative).
 * Negative when it cannot be computed: unknown profile, set other than 0,
 * fyd not positive or not finite, a force not finite, a force the section
 * has nothing to resist with; never NaN. */
double JQX_TSV_Utilization(int profile, int set, double fyd, const double* forces);

/* ------------------------------------------------------------------------
 * JQXEXT: the narrow build's calls over the same profiles.
 * ---------------------------------------------------------------------- */

/* Forces in the steel library's order: N, Vy, Vz, Mx, My, Mz, Mxs, Mw. */
typedef struct JqxExtForces {
  double N, Vy, Vz, Mx, My, Mz, Mxs, Mw;
} JqxExtForces; /* 64 bytes */

/* Plates (wall lines) of one flange group: "HN" top, "HP" bottom. */
typedef struct JqxExtGroupData {
  int32_t nPlates;      /* 0: number of wall lines of the group (all counted) */
  int32_t pad4;
  double t[4];          /* 8: thickness of the first four (mean of ta, te) */
  double tSum;          /* 40: summed thickness of the first four */
} JqxExtGroupData;      /* 48 bytes */

/* The unit stresses at one point, prepared by JqxExtStressAtPoint: stress
 * per unit force in the JqxExtForces order (kN/cm² per kN, kNm, kNm²). */
typedef struct JqxExtPoint {
  int32_t profile;      /* 0 */
  int32_t element;      /* 4 */
  int32_t fibre;        /* 8 */
  int32_t pad12;
  double xl;            /* 16 */
  double sigma[8];      /* 24: normal stress per unit force */
  double tau[8];        /* 88: shear stress per unit force */
} JqxExtPoint;          /* 152 bytes */

/* Ordinal 2: section values of the calculated profile.  0 / -1. */
int JqxExtGetSectionValues(int profile, JqxSectionValues* out);
/* Ordinal 28: the top ("HN") and bottom ("HP") flange groups.  0 / -1. */
int JqxExtGetGroupData(int profile, JqxExtGroupData* top, JqxExtGroupData* bottom);
/* Ordinal 21: profile-type code into *code and as result: 136 I-section,
 * 132 channel, 137 T, 134 Z, 135 angle, 206 solid rectangle, 108 circular
 * hollow, 109 rectangular hollow; 0 for profiles from lines; -1 failure. */
int JqxExtGetShapeCode(int profile, int* code);
/* Ordinal 5: prepares the point of the element (identified by the element
 * record, as filled by JQX_PRO_GetResultTqe) at fibre and x/l.  The section
 * values must be those of the same calculation.  0 / -1. */
int JqxExtStressAtPoint(JqxSectionValues sv, JqxElementValues ev, int fibre, double xl,
                        JqxExtPoint* point);
/* Ordinal 6: stresses at a prepared point.  unit 1: out in N/mm², 0:
 * kN/cm².  out[0] sigma, out[1] tau.  1 on success, 0 on failure. */
int JqxExtGetSpan(int unit, const JqxSectionValues* sv, const JqxElementValues* ev,
                  double* out, const JqxExtPoint* point, const JqxExtForces* forces);
/* Ordinal 7: plastic utilisation, fyd in N/mm², forces in the steel order.
 * Negative when it cannot be computed. */
double JqxExtTSVUtilization(int profile, double fyd, const JqxExtForces* forces);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(JqxWallLine) == 88);
static_assert(offsetof(JqxWallLine, yA) == 8 && offsetof(JqxWallLine, zE) == 32);
static_assert(offsetof(JqxWallLine, ta) == 40 && offsetof(JqxWallLine, te) == 48);
static_assert(offsetof(JqxWallLine, r1) == 56 && offsetof(JqxWallLine, r4) == 80);

static_assert(sizeof(JqxSectionValues) == 192);
static_assert(offsetof(JqxSectionValues, zMin) == 16 && offsetof(JqxSectionValues, yS) == 32);
static_assert(offsetof(JqxSectionValues, phi) == 56 && offsetof(JqxSectionValues, yM) == 64);
static_assert(offsetof(JqxSectionValues, A) == 80 && offsetof(JqxSectionValues, It) == 88);
static_assert(offsetof(JqxSectionValues, ItBredt) == 96 && offsetof(JqxSectionValues, Iz) == 104);
static_assert(offsetof(JqxSectionValues, Iy) == 112 && offsetof(JqxSectionValues, Iww) == 120);
static_assert(offsetof(JqxSectionValues, Iyz) == 128 && offsetof(JqxSectionValues, Iyw) == 136);
static_assert(offsetof(JqxSectionValues, Izw) == 144 && offsetof(JqxSectionValues, I2) == 152);
static_assert(offsetof(JqxSectionValues, I1) == 160 && offsetof(JqxSectionValues, Iw) == 168);

static_assert(sizeof(JqxElementValues) == 192);
static_assert(offsetof(JqxElementValues, ta) == 8 && offsetof(JqxElementValues, te) == 16);
static_assert(offsetof(JqxElementValues, element) == 24 && offsetof(JqxElementValues, part) == 36);
static_assert(offsetof(JqxElementValues, ya) == 40 && offsetof(JqxElementValues, ye) == 48);
static_assert(offsetof(JqxElementValues, za) == 56 && offsetof(JqxElementValues, ze) == 64);
static_assert(offsetof(JqxElementValues, wa) == 72 && offsetof(JqxElementValues, we) == 80);
static_assert(offsetof(JqxElementValues, area) == 88 && offsetof(JqxElementValues, length) == 144);
static_assert(offsetof(JqxElementValues, link) == 152 && offsetof(JqxElementValues, r1) == 160);
static_assert(offsetof(JqxElementValues, r4) == 184);

static_assert(sizeof(JqxShapeValues) == 152);
static_assert(offsetof(JqxShapeValues, shape) == 4 && offsetof(JqxShapeValues, d1) == 8);
static_assert(offsetof(JqxShapeValues, d2) == 16 && offsetof(JqxShapeValues, yS) == 48);
static_assert(offsetof(JqxShapeValues, yM) == 64 && offsetof(JqxShapeValues, zM) == 72);
static_assert(offsetof(JqxShapeValues, b1) == 88 && offsetof(JqxShapeValues, t1) == 112);
static_assert(offsetof(JqxShapeValues, b2) == 120 && offsetof(JqxShapeValues, t2) == 144);
static_assert(sizeof(JqxShapeValuesEx) == 184);
static_assert(offsetof(JqxShapeValuesEx, rTopLeft) == 152 && offsetof(JqxShapeValuesEx, rBottomRight) == 176);

static_assert(sizeof(JqxDrawingPoint) == 24 && offsetof(JqxDrawingPoint, z) == 8);
static_assert(sizeof(JqxExtForces) == 64 && sizeof(JqxExtGroupData) == 48);
static_assert(offsetof(JqxExtGroupData, tSum) == 40);
static_assert(sizeof(JqxExtPoint) == 152 && offsetof(JqxExtPoint, tau) == 88);
#else
_Static_assert(sizeof(JqxWallLine) == 88, "JqxWallLine");
_Static_assert(sizeof(JqxSectionValues) == 192, "JqxSectionValues");
_Static_assert(sizeof(JqxElementValues) == 192, "JqxElementValues");
_Static_assert(offsetof(JqxElementValues, link) == 152, "JqxElementValues.link");
_Static_assert(sizeof(JqxShapeValues) == 152, "JqxShapeValues");
_Static_assert(sizeof(JqxShapeValuesEx) == 184, "JqxShapeValuesEx");
_Static_assert(sizeof(JqxDrawingPoint) == 24, "JqxDrawingPoint");
#endif

#endif /* JQXREG_H */
