-- The tables that SQLite and PostgreSQL declare alike. Follow it with schema_sqlite.sql or
-- schema_postgresql.sql. On SQLite a timestamp is the text YYYY-MM-DD HH:MM:SS.

-- Companies, with the logo of their reports.
CREATE TABLE gn_empre (
    cod_empr smallint PRIMARY KEY,
    nom_empr varchar(200),
    nit_empr varchar(20),
    pai_empr smallint,
    bmp_repo bytea
);

-- Employees.
CREATE TABLE bi_emple (
    cod_empr smallint NOT NULL,
    cod_empl double precision NOT NULL,
    nom_empl varchar(40),
    ape_empl varchar(40),
    PRIMARY KEY (cod_empr, cod_empl)
);

-- A company's payroll concept codes for health, pension, solidarity fund and subsistence fund.
CREATE TABLE nm_parco (
    cod_empr smallint PRIMARY KEY,
    cod_salu smallint,
    cod_pens smallint,
    cod_fons smallint,
    cod_cscg smallint
);

-- A company's payroll parameters. The listing's titles show the five rates on the second line.
CREATE TABLE nm_param (
    cod_empr smallint PRIMARY KEY,
    emp_mefa numeric, pat_mefa numeric, emp_pens numeric, pat_pens numeric, emp_fonp numeric,
    sal_minl numeric, sal_mina numeric, min_inte numeric, sal_mine numeric, sal_maxe numeric,
    sub_tran numeric, sub_traa numeric, sal_mrtf numeric, sal_mviv numeric, por_medu numeric,
    exe_tret numeric, pen_espe numeric, pen_alri numeric, pen_serp numeric, por_mvop numeric,
    emp_nums numeric, fon_sygs numeric, fon_riep numeric, ibc_maxi numeric, ibc_mini numeric,
    emp_penp numeric, pat_penp numeric, emp_salp numeric, pat_salp numeric,
    fec_vmin timestamp, fec_vtra timestamp, fec_cesa timestamp,
    dia_lvac smallint, dia_lpri smallint, tip_plan char(1), niv_plan smallint,
    pro_cing smallint, pro_cinn smallint, pro_cces smallint, pro_cgas smallint, pro_cpen smallint,
    pro_cotg smallint, pro_cotn smallint, pro_cret smallint, pro_ccsg smallint,
    act_usua char(8), act_hora timestamp, act_esta char(1)
);

-- Contribution rates, in percent, of each prototype group.
CREATE TABLE nm_passo (
    cod_empr smallint NOT NULL,
    cod_gpro smallint NOT NULL,
    emp_salu numeric, pat_salu numeric, emp_pens numeric, pat_pens numeric,
    PRIMARY KEY (cod_empr, cod_gpro)
);

-- Social-security entities of type EPS, AFP or ARP. Branch 0 is the entity itself.
CREATE TABLE nm_entid (
    cod_empr smallint NOT NULL,
    tip_enti char(3) NOT NULL,
    cod_enti smallint NOT NULL,
    cod_sucu smallint NOT NULL,
    nom_enti varchar(100),
    nit_enti char(15),
    PRIMARY KEY (cod_empr, tip_enti, cod_enti, cod_sucu)
);

-- Contracts. ind_acti is 'I' for one that ended, on fec_deja.
CREATE TABLE nm_contr (
    cod_empr smallint NOT NULL,
    cod_empl double precision NOT NULL,
    nro_cont char(12) NOT NULL,
    ind_acti char(1),
    fec_deja timestamp,
    cod_tnom smallint, cod_ccos smallint, cod_cenp smallint, cod_gpro smallint,
    sue_basi numeric, cod_carg char(6), rmt_nive integer, tip_pens char(1),
    act_usua char(8), act_hora timestamp, act_esta char(1),
    PRIMARY KEY (cod_empr, cod_empl, nro_cont)
);

-- A contract's account with an entity since fec_inic, and the entity that it had before.
CREATE TABLE nm_cuent (
    cod_empr smallint NOT NULL,
    cod_empl double precision NOT NULL,
    nro_cont char(12) NOT NULL,
    tip_enti char(3) NOT NULL,
    cod_enti smallint,
    fec_inic timestamp,
    ant_enti char(5),
    ant_sucu char(10)
);
CREATE INDEX nm_cuent_contract ON nm_cuent (cod_empr, cod_empl, nro_cont);

-- Self-assessment rows, by planilla type N, A, C or D.
CREATE TABLE nm_autol (
    cod_empr smallint NOT NULL,
    cod_empl double precision NOT NULL,
    nro_cont varchar(12) NOT NULL,
    fec_proc timestamp NOT NULL,
    tip_plan char(1) NOT NULL,
    cod_ccos smallint,
    -- health: base, employee, employer, UPC, disability, maternity
    ing_salu numeric, csa_empl numeric, csa_patr numeric, upc_valo numeric, ige_valo numeric, ima_valo numeric,
    -- pension: base, employee, employer, high risk, solidarity fund, subsistence fund
    ing_pens numeric, cop_empl numeric, cop_patr numeric, cop_paar numeric, afp_ssol numeric, afp_ssub numeric,
    -- occupational risk: base, employer
    ing_arps numeric, car_patr numeric,
    tar_patr numeric, var_fsps numeric
);
CREATE INDEX nm_autol_contract ON nm_autol (cod_empr, cod_empl, nro_cont, tip_plan, fec_proc);

-- Disability and maternity amounts by entity.
CREATE TABLE nm_caaut (
    cod_empr smallint NOT NULL,
    tip_enti char(3) NOT NULL,
    cod_enti smallint NOT NULL,
    fec_proc timestamp NOT NULL,
    vlr_inca numeric,
    vlr_lmat numeric
);
CREATE INDEX nm_caaut_period ON nm_caaut (cod_empr, fec_proc);

-- The payroll sources: pre-payroll, accumulated and history. val_acum is what was deducted for a
-- concept, and val_tota its base.
CREATE TABLE nm_preno (
    cod_empr smallint NOT NULL,
    cod_empl double precision NOT NULL,
    nro_cont varchar(12) NOT NULL,
    cod_conc smallint NOT NULL,
    fec_acum timestamp NOT NULL,
    val_acum numeric,
    val_tota numeric
);
CREATE TABLE nm_acumu AS SELECT * FROM nm_preno;
CREATE TABLE nm_hacum AS SELECT * FROM nm_preno;
CREATE INDEX nm_preno_contract ON nm_preno (cod_empr, cod_empl, nro_cont, cod_conc, fec_acum);
CREATE INDEX nm_acumu_contract ON nm_acumu (cod_empr, cod_empl, nro_cont, cod_conc, fec_acum);
CREATE INDEX nm_hacum_contract ON nm_hacum (cod_empr, cod_empl, nro_cont, cod_conc, fec_acum);

-- The rest serves the general library. The listing needs none of it.

-- Programs.
CREATE TABLE gn_progr (cod_prog char(8) PRIMARY KEY);

-- The header of a process's log, and the registry of processes.
CREATE TABLE gn_logpr (
    cod_empr smallint NOT NULL, rmt_logp integer NOT NULL, cod_usua char(8) NOT NULL, cod_prog char(8) NOT NULL,
    PRIMARY KEY (cod_empr, rmt_logp, cod_usua, cod_prog)
);
CREATE TABLE gn_rgpro (
    cod_empr smallint NOT NULL, rmt_ipro integer NOT NULL, cod_usua char(8) NOT NULL, cod_prog char(8) NOT NULL,
    PRIMARY KEY (cod_empr, rmt_ipro, cod_usua, cod_prog)
);

-- Process flags. The program may be named after a file, so its code has room.
CREATE TABLE gn_dlogf (
    act_usua varchar(8) NOT NULL, act_hora timestamp NOT NULL, act_esta char(1) NOT NULL,
    cod_empr smallint NOT NULL, rmt_logp integer NOT NULL,
    cod_usua varchar(8) NOT NULL, cod_prog varchar(255) NOT NULL, fec_proc timestamp NOT NULL,
    rmt_flag integer NOT NULL,
    txt_flag text,
    PRIMARY KEY (cod_empr, rmt_flag)
);

-- The last number handed out for each table. Rows are inserted by position: keep the columns' order.
CREATE TABLE gn_cormt (
    cod_empr smallint NOT NULL,
    nom_tabl varchar(64) NOT NULL,
    rmt_maxi integer,
    PRIMARY KEY (cod_empr, nom_tabl)
);

-- Countries, and their departments (cod_mpio 0), municipalities (cod_loca 0) and localities.
CREATE TABLE gn_paise (
    cod_pais smallint PRIMARY KEY,
    nom_pais varchar(40), abr_pais varchar(8), ind_pais integer, cod_mone smallint,
    act_usua char(8), act_hora timestamp, act_esta char(1)
);
CREATE TABLE gn_divip (
    cod_pais smallint NOT NULL, cod_dpto smallint NOT NULL, cod_mpio smallint NOT NULL, cod_loca smallint NOT NULL,
    nom_mpio varchar(30),
    PRIMARY KEY (cod_pais, cod_dpto, cod_mpio, cod_loca)
);
